/*
 * Recycles the projectile when it touches group 1 or 22, by way of the shared scenery listener.
 */
#include "scripts/actors/ActorEvents_723.h"

#include "scripts/actors/projectile_stops.h"

namespace dx {

void ActorEvents_723::init() { addStopAtScenery(*this); }

}  // namespace dx
