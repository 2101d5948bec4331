/*
 * Marks the tutorial as the current scene and turns off the drop behaviour of the enemies already
 * placed. With debug on, it also traces the progress flags.
 */
#include "scripts/flow/SceneEvents_150.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/flow/flow_common.h"

namespace dx {

namespace {
using namespace game;
// The two enemy groups, and the drop behaviour their members carry.
constexpr int kEnemyGroups[] = {4, 27};
constexpr const char* kDeathSpawner = "DeathSpawner";
}  // namespace

void SceneEvents_150::init() {
  setGameAttribute(ga::kCentralStationReferrer, "Tutorial");
  setGameAttribute(ga::kSceneName, getCurrentSceneName());
  // This runs once, so an enemy added to either group later keeps its drops. Members no longer
  // alive are passed over.
  for (int group : kEnemyGroups) {
    const List members = getGroupMembers(getActorGroup(group));
    for (const Value& member : *members) {
      const ActorRef enemy = member.actor();
      if (enemy.alive()) enemy->disableBehavior(kDeathSpawner);
    }
  }
  // The delay makes the trace show the values as they stand 500 ms after entry.
  if (flow::debugOn(*this))
    runLater(kTraceMs, [this] {
      flow::debugTrace(*this, "COMPLETE LEVEL: ", ga::kCompleteLevel);
      flow::debugTrace(*this, "CAN VOTE: ", ga::kCanVote);
      flow::debugTrace(*this, "CAN REVIEW: ", ga::kCanReview);
      flow::debugTrace(*this, "SCENE NAME: ", ga::kSceneName);
    });
}

}  // namespace dx
