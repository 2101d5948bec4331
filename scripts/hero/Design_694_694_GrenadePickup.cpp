/*
 * Uses the actor's id, taken in the scene's first second, as the key that remembers a box across
 * restarts. init() looks the key up and recycles a listed box before any contact is listened for;
 * otherwise the hero's touch runs taken(), which lists the key, adds the grenades and recycles the
 * box.
 */
#include "scripts/hero/Design_694_694_GrenadePickup.h"

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/common/actors.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"

namespace dx {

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
    if (isEnabled() && game::isTypeOrGroup(c.otherActor, game::kHeroGroup)) taken(c.otherActor);
  });
}

// The first second of the scene, which the HUD marks.
bool Design_694_694_GrenadePickup::sceneStarting() const {
  return isBehaviorEnabledForScene(game::bh::kHudRender) &&
         isTrue(getValueForScene(game::bh::kHudRender, "_SceneStart"));
}

bool Design_694_694_GrenadePickup::listed() const {
  const Value list = getGameAttribute(game::ga::kPickupList);
  // A value that is not a list counts as not listed, so the box stays and can be taken.
  if (!list.isList()) return false;
  for (const Value& id : list.list())
    if (id.isNumber() && id.number() == _EnemyID) return true;
  return false;
}

void Design_694_694_GrenadePickup::taken(const ActorRef& hero) {
  const Value list = getGameAttribute(game::ga::kPickupList);
  if (list.isList())
    list.list().push_back(_EnemyID.get());
  else
    trace("\"PickupList\" holds " + toText(list) + ", not a list; this grenade box is not remembered");
  game::playEffect(*this, _GrenadePickupSound);
  const double grenades = game::countAttribute(*this, game::ga::kGrenades) + _NumberofGrenades;
  setGameAttribute(game::ga::kGrenades, grenades);
  trace(numberToText(grenades));
  hero->shout(game::ev::kGrenadePickup);
  // The box is recycled on the next line, so this timer is not tied to its actor; it only shouts
  // to the scene.
  runLater(100, [this] { shoutToScene(game::ev::kUpdateGrenades); });
  recycleActor(actor);
}

}  // namespace dx
