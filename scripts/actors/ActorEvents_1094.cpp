/*
 * Registers one handler, for kHealthDepleted, which passes this type's own kBurst settings to the
 * shared burstApart.
 */
#include "scripts/actors/ActorEvents_1094.h"

#include "scripts/actors/death_burst.h"
#include "scripts/common/keys.h"

namespace dx {

namespace {
constexpr DeathBurst kBurst = {false, false, false, 0, 0, BACK, 32, 32, 30, 5, 20};
}  // namespace

ActorEvents_1094::ActorEvents_1094(Engine& engine) : ActorScript(engine) {
  event(game::ev::kHealthDepleted, [this](const Args&) { burstApart(*this, kBurst, false); });
}

}  // namespace dx
