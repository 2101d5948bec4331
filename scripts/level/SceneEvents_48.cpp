/*
 * Clears the kMap10 flag, then counts actors of type 725 down to the goal.
 */
#include "scripts/level/SceneEvents_48.h"

#include "scripts/common/keys.h"

namespace dx {

namespace {
constexpr int kBoss = 725;
}  // namespace

void SceneEvents_48::init() {
  clearFlag(game::ga::kMap10);
  countDown(kBoss, _Bosses, _BossCounter, "BOSSES: ", [this] { sayGoal(); });
}

}  // namespace dx
