/*
 * The goal handler is registered in the constructor, while init does the work of the mission's
 * start. The two meet only through the scene: the handler empties the mission lists at once and
 * leaves the scene change to a delayed call.
 */
#include "scripts/level/Design_710_710_SceneLogic.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/values.h"
#include "scripts/level/level_script.h"

namespace dx {

namespace {
constexpr double kSwitchDelayMs = 200;
constexpr double kCrossfadeSeconds = 0.5;
// Atlases 8 to 15 hold look 1 with weapons 1 to 8, atlases 16 to 23 look 2.
constexpr int kFirstAtlas[] = {0, 7, 15};
}  // namespace

Design_710_710_SceneLogic::Design_710_710_SceneLogic(Engine& engine) : SceneScript(engine) {
  event(game::ev::kFoundGoal, [this](const Args&) { foundGoal(); });
}

int Design_710_710_SceneLogic::heroAtlas(const Value& avatar, const Value& weapon) {
  // An attribute that holds no number counts as no atlas, and init then loads nothing.
  if (!avatar.isNumber() || !weapon.isNumber()) return 0;
  double look = avatar.number(), w = weapon.number();
  // The comparison is exact, so a weapon of 1.5 matches no pair. Look 2 with weapon 3 gives 15 + 3
  // = 18.
  for (int a = 1; a <= 2; ++a)
    for (int i = 1; i <= 8; ++i)
      if (look == a && w == i) return kFirstAtlas[a] + i;
  return 0;
}

void Design_710_710_SceneLogic::init() {
  findHero();
  setGameAttribute(game::ga::kSceneName, getCurrentSceneName());
  if (int atlas = heroAtlas(getGameAttribute(game::ga::kPlayerAvatar), getGameAttribute(game::ga::kWeaponArmed)))
    loadAtlas(atlas);
}

void Design_710_710_SceneLogic::findHero() {
  // The last live member of the players' group is the hero.
  List members = getGroupMembers(getActorGroup(game::kHeroGroup));
  // There is no break, so each match overwrites the one before; with no match _Hero keeps its
  // value.
  for (const Value& v : *members) {
    if (!v.isActor()) continue;
    ActorRef a = v.actor();
    if (!a || a->isDead() || a->isRecycled()) continue;
    _Hero = a;
    propertyChanged(_Hero.field(), a);
  }
}

void Design_710_710_SceneLogic::foundGoal() {
  forgetMissionList(*this, game::ga::kEnemyList);
  forgetMissionList(*this, game::ga::kPickupList);
  runLater(kSwitchDelayMs, [this] {
    stopAllSounds();
    switchScene(game::scene::kPostScene, {}, createCrossfadeTransition(kCrossfadeSeconds));
    // The flag is cleared together with the joystick, so the two keep agreeing in the next scene.
    if (game::isMobileTrue(*this) && game::gameFlag(*this, "CreatedJoystick")) {
      removeJoystick(game::kHeroJoystick);
      setGameAttribute("CreatedJoystick", false);
    }
  });
}

}  // namespace dx
