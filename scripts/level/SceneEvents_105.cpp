/*
 * Clears the map flag, then hands the inherited countdown the call that reports the goal.
 */
#include "scripts/level/SceneEvents_105.h"

#include "scripts/common/keys.h"

namespace dx {

namespace {
constexpr int kBoss = 725;
}  // namespace

void SceneEvents_105::init() {
  clearFlag(game::ga::kMap20);
  countDown(kBoss, _Bosses, _BossCounter, "BOSSES:  ", [this] { sayGoal(); });
}

}  // namespace dx
