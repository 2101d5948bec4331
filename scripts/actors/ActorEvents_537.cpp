/*
 * Sets up the shared pause block to freeze movement, AI and gun.
 */
#include "scripts/actors/ActorEvents_537.h"

namespace dx {

ActorEvents_537::ActorEvents_537(Engine& engine) : EnemyPauseBlock(engine, Freezes::MovementAiAndGun) {}

}  // namespace dx
