// A thrown or fired object that stops at the scenery: contact with the terrain (group 1) or
// a remover (group 22) takes it away.
#pragma once

#include "platform/script/script.h"

namespace dx {

void addStopAtScenery(ActorScript& self);

}  // namespace dx
