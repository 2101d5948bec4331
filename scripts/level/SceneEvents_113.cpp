/*
 * The removal is handed to the inherited countdown, and no goal is reported.
 */
#include "scripts/level/SceneEvents_113.h"

namespace dx {

namespace {
constexpr int kBoss = 725;
}  // namespace

void SceneEvents_113::init() {
  countDown(kBoss, _Bosses, _BossCounter, nullptr, [this] { remove(330); });
}

}  // namespace dx
