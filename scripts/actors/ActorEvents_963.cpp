/*
 * Hands the shared bursting base a burst with sound, an explosion on both builds, 3 debris in
 * front and no particles.
 */
#include "scripts/actors/ActorEvents_963.h"

namespace dx {

namespace {
constexpr DeathBurst kBurst = {true, true, false, 3, 3, FRONT, 0, 0, 0, 0, 0};
}  // namespace

ActorEvents_963::ActorEvents_963(Engine& engine) : BurstingEnemyEvents(engine, Freezes::MovementAiAndGun, kBurst) {}

}  // namespace dx
