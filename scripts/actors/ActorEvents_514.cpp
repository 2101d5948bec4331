/*
 * Sets up the shared pause block to freeze movement and AI, and adds the presence shout through
 * the addExtras hook.
 */
#include "scripts/actors/ActorEvents_514.h"

#include "platform/script/actor.h"
#include "scripts/common/presence_shout.h"

namespace dx {

ActorEvents_514::ActorEvents_514(Engine& engine) : EnemyPauseBlock(engine, Freezes::MovementAndAi) {}

void ActorEvents_514::addExtras() { addPresenceShout(*this); }

}  // namespace dx
