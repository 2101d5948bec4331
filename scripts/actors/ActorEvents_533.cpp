/*
 * Gives the shared base class both the freeze choice and this type's own burst settings, so no
 * handler is registered here.
 */
#include "scripts/actors/ActorEvents_533.h"

namespace dx {

namespace {
constexpr DeathBurst kBurst = {false, false, false, 0, 0, BACK, 3, 64, 30, 5, 20};
}  // namespace

ActorEvents_533::ActorEvents_533(Engine& engine) : BurstingEnemyEvents(engine, Freezes::MovementAndAi, kBurst) {}

}  // namespace dx
