#include "scripts/enemies/Design_682_682_AmmoPickup.h"

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"
#include "scripts/enemies/enemy_common.h"

namespace dx {

namespace {
constexpr const char* kHud = game::bh::kHudRender;
constexpr int kPickupSound = 925;
}  // namespace

void Design_682_682_AmmoPickup::init() {
  if (ActorRef hero = enemies::findHero(*this)) setAndNotify(_Hero, hero);
  runLater(
      100,
      [this] {
        // Without a hero carrying a gun the pickup keeps its own size.
        if (_Hero->hasBehavior("GunLogic"))
          setAndNotify(_MagSize, asNumber(_Hero->getValue("GunLogic", "_MagazineSize")));
      },
      actor);
  if (sceneStarting()) {
    placed_ = true;
    setAndNotify(_EnemyID, static_cast<double>(actor->getID()));
  }
  if (sceneStarting() && enemies::listHolds(*this, game::ga::kPickupList, _EnemyID)) recycleActor(actor);
  if (game::gameFlag(*this, game::ga::kDebug)) trace("Mag Size:  " + numberToText(_MagSize));
  addCollisionListener(actor, [this](Collision& c) {
    if (isEnabled() && c.otherActor->getGroup().id == game::kHeroGroup) taken(c.otherActor);
  });
}

// The HUD marks the scene's first second; the placed pickups start within it.
bool Design_682_682_AmmoPickup::sceneStarting() const {
  return isBehaviorEnabledForScene(kHud) && isTrue(getValueForScene(kHud, "_SceneStart"));
}

void Design_682_682_AmmoPickup::taken(const ActorRef& hero) {
  // Only a placed pickup comes back with a reload, so only a placed one is remembered: a
  // drop's id would otherwise stand for some placed actor of the next load.
  if (placed_) enemies::pushOnList(*this, game::ga::kPickupList, _EnemyID);
  // Easy or hard, the magazine is the same; a missing difficulty counts as hard.
  setGameAttribute(game::ga::kAmmunition, game::countAttribute(*this, game::ga::kAmmunition) + _MagSize);
  hero->shout(game::ev::kAmmoPickup);
  game::playEffect(*this, getSound(kPickupSound));
  recycleActor(actor);
}

}  // namespace dx
