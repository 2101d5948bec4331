/*
 * Hands the shared bursting base a burst with no sound and no explosion: 2 debris and 3 particles
 * on touch, 9 and 64 on desktop.
 */
#include "scripts/actors/ActorEvents_725.h"

namespace dx {

namespace {
constexpr DeathBurst kBurst = {false, false, false, 2, 9, BACK, 3, 64, 100, 10, 50};
}  // namespace

ActorEvents_725::ActorEvents_725(Engine& engine) : BurstingEnemyEvents(engine, Freezes::MovementAiAndGun, kBurst) {}

}  // namespace dx
