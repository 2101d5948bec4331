// A grenade box in a mission. The hero's touch adds its grenades to "Grenades", lists the
// box in "PickupList" and removes it; a box listed there removes itself when the mission
// restarts, so each box is taken once per mission.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_694_694_GrenadePickup : public ActorScript {
 public:
  explicit Design_694_694_GrenadePickup(Engine& engine);
  void init() override;

  DX_ATTR(double, _NumberofGrenades, "Number of Grenades", 10);
  DX_ATTR(const Sound*, _GrenadePickupSound, "Grenade Pickup Sound", nullptr);
  DX_ATTR(double, _EnemyID, "EnemyID", 0);

 private:
  bool sceneStarting() const;
  bool listed() const;
  void taken(const ActorRef& hero);
};

}  // namespace dx
