/*
 * Sets up the shared pause block to freeze the gun as well, and adds the presence shout through
 * the addExtras hook.
 */
#include "scripts/actors/ActorEvents_1213.h"

#include "platform/script/actor.h"
#include "scripts/common/presence_shout.h"

namespace dx {

ActorEvents_1213::ActorEvents_1213(Engine& engine) : EnemyPauseBlock(engine, Freezes::MovementAiAndGun) {}

void ActorEvents_1213::addExtras() { addPresenceShout(*this); }

}  // namespace dx
