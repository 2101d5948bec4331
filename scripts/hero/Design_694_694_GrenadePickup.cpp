#include "scripts/hero/Design_694_694_GrenadePickup.h"

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/hero/hero_combat_common.h"

namespace dx {

namespace {
constexpr const char* kHud = "HUD Render";
}

Design_694_694_GrenadePickup::Design_694_694_GrenadePickup(Engine& engine) : ActorScript(engine) {
  _GrenadePickupSound = getSound(1156);
}

void Design_694_694_GrenadePickup::init() {
  if (sceneStarting()) setAndNotify(_EnemyID, static_cast<double>(actor->getID()));
  if (sceneStarting() && listed()) {
    recycleActor(actor);
    return;
  }
  addCollisionListener(actor, [this](Collision& c) {
    if (isEnabled() && hero::isTypeOrGroup(c.otherActor, hero::kHeroGroup)) taken(c.otherActor);
  });
}

// The first second of the scene, which the HUD marks.
bool Design_694_694_GrenadePickup::sceneStarting() const {
  return isBehaviorEnabledForScene(kHud) && isTrue(getValueForScene(kHud, "_SceneStart"));
}

bool Design_694_694_GrenadePickup::listed() const {
  const Value list = getGameAttribute("PickupList");
  if (!list.isList()) return false;
  for (const Value& id : list.list())
    if (id.isNumber() && id.number() == _EnemyID) return true;
  return false;
}

void Design_694_694_GrenadePickup::taken(const ActorRef& hero) {
  const Value list = getGameAttribute("PickupList");
  if (list.isList())
    list.list().push_back(_EnemyID.get());
  else
    trace("\"PickupList\" holds " + toText(list) + ", not a list; this grenade box is not remembered");
  hero::playEffect(*this, _GrenadePickupSound);
  const double grenades = hero::countAttribute(*this, "Grenades") + _NumberofGrenades;
  setGameAttribute("Grenades", grenades);
  trace(numberToText(grenades));
  hero->shout("_customEvent_GRENADEPICKUP");
  runLater(100, [this] { shoutToScene("_customEvent_UpdateGrenades"); });
  recycleActor(actor);
}

}  // namespace dx
