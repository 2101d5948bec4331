// Tests of what kind of actor another one is, as collision and region handlers make them.
#pragma once

#include "platform/script/value.h"

namespace dx::game {

// The actor's type id or its collision group equals id (the game's type-or-group test).
bool isTypeOrGroup(const ActorRef& actor, int id);

}  // namespace dx::game
