/*
 * Hands _Ammo to the shared pause hiding, with the pad back buttons left out.
 */
#include "scripts/actors/ActorEvents_1090.h"

#include "scripts/actors/pause_hiding.h"

namespace dx {

void ActorEvents_1090::init() { addPauseHiding(*this, _Ammo, false); }

}  // namespace dx
