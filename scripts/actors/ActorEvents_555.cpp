/*
 * Hands _Ammo to the shared pause hiding, with the pad back buttons left out.
 */
#include "scripts/actors/ActorEvents_555.h"

#include "scripts/actors/pause_hiding.h"

namespace dx {

void ActorEvents_555::init() { addPauseHiding(*this, _Ammo, false); }

}  // namespace dx
