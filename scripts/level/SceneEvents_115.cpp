/*
 * Hands actor type 725 to the shared countdown, which ends in sayGoal.
 */
#include "scripts/level/SceneEvents_115.h"

namespace dx {

namespace {
constexpr int kBoss = 725;
}  // namespace

void SceneEvents_115::init() {
  countDown(kBoss, _Bosses, _BossCounter, "BOSSES:  ", [this] { sayGoal(); });
}

}  // namespace dx
