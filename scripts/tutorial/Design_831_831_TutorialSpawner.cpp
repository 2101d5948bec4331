/*
 * Creates the hero at the stored checkpoint and moves the run on to the second one. The start
 * places the hero, schedules the removal of the weapon actor and watches the region. The region's
 * handler writes the checkpoint and the armed weapon to game attributes before it reloads the
 * scene, because the new start reads the checkpoint again to place the hero.
 */
#include "scripts/tutorial/Design_831_831_TutorialSpawner.h"

#include "platform/script/actor.h"
#include "scripts/common/actors.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/tutorial/tutorial_common.h"

namespace dx {

namespace {

// The first avatar with weapon 1 at the start and with the HM249 (weapon 8) past its region.
struct Checkpoint {
  int heroType;
  // A pointer to member lets the constant table name a position while its value is read from the
  // script instance at creation.
  Attr<double> Design_831_831_TutorialSpawner::*x;
  Attr<double> Design_831_831_TutorialSpawner::*y;
};
const Checkpoint kCheckpoints[] = {
    {1181, &Design_831_831_TutorialSpawner::_Checkpoint1X, &Design_831_831_TutorialSpawner::_Checkpoint1Y},
    {1193, &Design_831_831_TutorialSpawner::_Checkpoint2X, &Design_831_831_TutorialSpawner::_Checkpoint2Y},
};
constexpr int kHeroAtlas = 8, kHm249Atlas = 15;
constexpr double kHm249Weapon = 8;

}  // namespace

void Design_831_831_TutorialSpawner::init() {
  createHero();
  runLater(100, [this] { removeTakenWeapon(); });
  if (!_HM249Region.get()) {
    trace("Error in " + behaviourName() + ": Cannot add listener function to null region.");
    return;
  }
  addActorEntersRegionListener(_HM249Region, [this](ActorRef a) { weaponRegion(a); });
}

void Design_831_831_TutorialSpawner::createHero() {
  const Value checkpoint = getGameAttribute(game::ga::kCheckpoint);
  int index = 0;
  if (checkpoint.isNumber() && (checkpoint.number() == 1 || checkpoint.number() == 2)) {
    // Checkpoint 2 gives index 1: type 1193 at _Checkpoint2X and _Checkpoint2Y, by default 2009
    // and 121.
    index = static_cast<int>(checkpoint.number()) - 1;
  } else {
    // A tutorial without a hero could only end by running out of time.
    trace("\"Checkpoint\" holds " + toText(checkpoint) + ", not 1 or 2; the hero starts at checkpoint 1");
    setGameAttribute(game::ga::kCheckpoint, 1);
  }
  const Checkpoint& c = kCheckpoints[index];
  loadAtlas(kHeroAtlas);
  createRecycledActor(getActorType(c.heroType), this->*c.x, this->*c.y, FRONT);
}

void Design_831_831_TutorialSpawner::removeTakenWeapon() {
  // A missing index reads as -1, which is below 7, so the weapon stays.
  if (tutorial::tutorialIndex(*this) < 7) return;
  if (_HM249.get().alive()) recycleActor(_HM249);
}

void Design_831_831_TutorialSpawner::weaponRegion(const ActorRef& a) {
  if (!isEnabled() || !game::isTypeOrGroup(a, game::kHeroGroup)) return;
  const Value checkpoint = getGameAttribute(game::ga::kCheckpoint);
  // While the checkpoint is 2, entering the region ends here; otherwise the hero could restart the
  // scene again and again.
  if (!checkpoint.isNumber() || checkpoint.number() != 1) return;
  game::emptyList(*this, game::ga::kPickupList);
  setGameAttribute(game::ga::kCheckpoint, 2);
  setGameAttribute(game::ga::kWeaponArmed, kHm249Weapon);
  unloadAtlas(kHeroAtlas);
  loadAtlas(kHm249Atlas);
  reloadCurrentScene({}, createCrossfadeTransition(0.2));
}

}  // namespace dx
