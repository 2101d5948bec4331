// An ammunition pickup: the hero who touches it gains one magazine of the weapon carried,
// the gun hears of it, and the pickup goes. A pickup placed in the mission is remembered on
// "PickupList", so that it is taken once per mission however often the mission reloads.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_682_682_AmmoPickup : public ActorScript {
 public:
  explicit Design_682_682_AmmoPickup(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(double, _MagSize, "MagSize", 20);
  DX_ATTR(bool, _SetMult, "SetMult", true);
  DX_ATTR(bool, _SetMult2, "SetMult2", true);
  DX_ATTR(double, _EnemyID, "EnemyID", 0);
  DX_ATTR(ActorRef, _Hero, "Hero");

 private:
  bool sceneStarting() const;
  void taken(const ActorRef& hero);
  bool placed_ = false;  // identified at the scene's start
};

}  // namespace dx
