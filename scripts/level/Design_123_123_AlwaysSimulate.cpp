/*
 * Turns on the actor's always-simulate setting once, at init.
 */
#include "scripts/level/Design_123_123_AlwaysSimulate.h"

#include "platform/script/actor.h"

namespace dx {

void Design_123_123_AlwaysSimulate::init() { actor->makeAlwaysSimulate(true); }

}  // namespace dx
