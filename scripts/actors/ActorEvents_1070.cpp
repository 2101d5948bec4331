/*
 * Sets up the shared pause block to freeze movement and AI.
 */
#include "scripts/actors/ActorEvents_1070.h"

namespace dx {

ActorEvents_1070::ActorEvents_1070(Engine& engine) : EnemyPauseBlock(engine, Freezes::MovementAndAi) {}

}  // namespace dx
