/*
 * Sets up the shared pause block to freeze movement and AI, and adds the presence shout through
 * the addExtras hook.
 */
#include "scripts/actors/ActorEvents_516.h"

#include "platform/script/actor.h"
#include "scripts/common/presence_shout.h"

namespace dx {

ActorEvents_516::ActorEvents_516(Engine& engine) : EnemyPauseBlock(engine, Freezes::MovementAndAi) {}

void ActorEvents_516::addExtras() { addPresenceShout(*this); }

}  // namespace dx
