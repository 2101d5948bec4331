/*
 * The countdown's callback removes the way and reports no goal.
 */
#include "scripts/level/SceneEvents_110.h"

namespace dx {

namespace {
constexpr int kBoss = 725;
}  // namespace

void SceneEvents_110::init() {
  countDown(kBoss, _Bosses, _BossCounter, nullptr, [this] { remove(306); });
}

}  // namespace dx
