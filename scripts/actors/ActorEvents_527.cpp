/*
 * Hands _Ammo to the shared pause hiding, with the pad back buttons included.
 */
#include "scripts/actors/ActorEvents_527.h"

#include "scripts/actors/pause_hiding.h"

namespace dx {

void ActorEvents_527::init() { addPauseHiding(*this, _Ammo, true); }

}  // namespace dx
