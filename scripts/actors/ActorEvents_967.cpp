/*
 * Hands the shared bursting base a burst with sound and no particles; touch gets 3 debris, desktop
 * 9 and the explosion.
 */
#include "scripts/actors/ActorEvents_967.h"

namespace dx {

namespace {
constexpr DeathBurst kBurst = {true, true, true, 3, 9, FRONT, 0, 0, 0, 0, 0};
}  // namespace

ActorEvents_967::ActorEvents_967(Engine& engine) : BurstingEnemyEvents(engine, Freezes::MovementAiAndGun, kBurst) {}

}  // namespace dx
