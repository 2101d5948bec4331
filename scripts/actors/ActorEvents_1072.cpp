/*
 * Sets up the shared pause block to freeze movement and AI.
 */
#include "scripts/actors/ActorEvents_1072.h"

namespace dx {

ActorEvents_1072::ActorEvents_1072(Engine& engine) : EnemyPauseBlock(engine, Freezes::MovementAndAi) {}

}  // namespace dx
