// Every half second an enemy tells its own behaviours whether it is on screen: Follow when
// it is, Static when it is not. Its sounds start and stop their walking loop by it. The
// walkers, the animal and several enemies' event scripts all send it.
#pragma once

#include "platform/script/script.h"

namespace dx {

void addPresenceShout(ActorScript& self);

}  // namespace dx
