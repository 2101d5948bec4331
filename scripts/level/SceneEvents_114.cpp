#include "scripts/level/SceneEvents_114.h"

#include "platform/script/actor.h"
#include "scripts/common/actors.h"
#include "scripts/common/career.h"
#include "scripts/common/keys.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"

namespace dx {

namespace {
constexpr int kEnemyGroups[] = {27, 4};
constexpr int kHidden = 474, kExit = 6, kExitSound = 1240;
constexpr double kFinalFlares = 9;
// The touch walker's joystick, taken down before the final mission puts up its own.
constexpr double kJoystickUp = 10;
constexpr const char* kScene31Open = "Scene31Open";
// When a guard (first) dies, the placed actor that held its way shut (second) goes.
constexpr int kWays[][2] = {{346, 343}, {356, 353}, {391, 131}, {386, 135}, {380, 136}, {379, 137}, {365, 138}};
constexpr const char* kHeroMoves[] = {game::bh::kWalking, game::bh::kWalkingMobile, game::bh::kJumping,
                                      game::bh::kJumpingMobile};
}  // namespace

void SceneEvents_114::init() {
  setGameAttribute(game::ga::kMapOver, true);
  for (int g : kEnemyGroups) countEnemies(g);
  runLater(500, [this] {
    if (!game::gameFlag(*this, game::ga::kDebug)) return;
    trace("ENEMY: " + numberToText(_enemy));
    trace("ENEMY BLEED: " + numberToText(_enemybleed));
  });
  bool debug = game::gameFlag(*this, game::ga::kDebug);
  if (!debug) {
    setGameAttribute(game::ga::kFlares, kFinalFlares);
    setGameAttribute(kScene31Open, false);
  }
  getActor(kHidden)->disableActorDrawing();
  Value checkpoint = getGameAttribute(game::ga::kCheckpoint);
  if (debug && checkpoint.isNumber() && checkpoint.number() < 2) {
    setGameAttribute(game::ga::kCheckpoint, 4);
    setGameAttribute(game::ga::kAmmunition, 200);
  }
  for (const auto& way : kWays) removeWhenKilled(way[0], {way[1]});
  addActorEntersRegionListener(getRegion(kExit), [this](ActorRef a) {
    if (isEnabled() && game::isTypeOrGroup(a, game::kHeroGroup)) leave(a);
  });
}

void SceneEvents_114::countEnemies(int group) {
  List members = getGroupMembers(getActorGroup(group));
  for (const Value& v : *members) {
    ActorRef a = v.isActor() ? v.actor() : ActorRef();
    if (a && !a->isDead() && !a->isRecycled()) _enemy += 1;
  }
}

void SceneEvents_114::leave(const ActorRef& hero) {
  for (const char* move : kHeroMoves) hero->disableBehavior(move);
  game::playEffect(*this, getSound(kExitSound));
  runLater(200, [this, hero] {
    hero->fadeTo(0, 1, Easing::Linear);
    if (game::isMobileTrue(*this) && getJoystickRadius(game::kHeroJoystick) > kJoystickUp)
      removeJoystick(game::kHeroJoystick);
    runLater(1000, [this] {
      closeMission();
      stopAllSounds();
      switchScene(game::scene::kMission31, {}, createCrossfadeTransition(0.5));
    });
  });
}

// The final mission follows with no tally or rewards in between, so this mission's books are
// closed here as they would be there: its kills, misses and deaths go to the career, and the
// final mission opens as from the hub, with its own enemy count, no kills, its clock at the
// start and the hero at its first checkpoint. The lists are emptied too, or the final
// mission's actors that share their ids with this one's would start gone.
void SceneEvents_114::closeMission() {
  using namespace game::ga;
  game::addMissionToCareer(*this);
  setGameAttribute(kSceneSeconds, 0);
  setGameAttribute(kCheckpoint, 1);
  forgetMissionList(*this, kEnemyList);
  forgetMissionList(*this, kPickupList);
}

}  // namespace dx
