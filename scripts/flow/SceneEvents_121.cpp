/*
 * Resets the shared game attributes on arrival in the hub, so that nothing of the last mission
 * carries over. Debug supplies are written first and replace what the player holds. The screen
 * size is stored before it is traced, since the trace is given the attribute's key.
 */
#include "scripts/flow/SceneEvents_121.h"

#include "scripts/common/keys.h"
#include "scripts/flow/flow_common.h"

namespace dx {

namespace {
using namespace game;
constexpr const char* kScreenWidth = "ActualScreenWidth";
constexpr const char* kScreenHeight = "ActualScreenHeight";
}  // namespace

void SceneEvents_121::init() {
  if (flow::debugOn(*this)) {
    setGameAttribute(ga::kPlayerScore, kDebugScore);
    setGameAttribute(ga::kAmmunition, kDebugAmmunition);
    setGameAttribute(ga::kGrenades, kDebugGrenades);
  }
  setGameAttribute(ga::kEnemyKill, 0);
  flow::emptyList(*this, ga::kEnemyList);
  flow::emptyList(*this, ga::kPickupList);
  setGameAttribute(ga::kTimer, 0);
  unpause();
  setGameAttribute(ga::kIsPaused, false);
  setGameAttribute(ga::kCheckpoint, 1);
  setGameAttribute(kScreenWidth, screenResolutionX());
  setGameAttribute(kScreenHeight, screenResolutionY());
  flow::debugTrace(*this, "X: ", kScreenWidth);
  flow::debugTrace(*this, "Y: ", kScreenHeight);
  setGameAttribute(ga::kCanReview, false);
}

}  // namespace dx
