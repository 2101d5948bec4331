// Puts the hero into the tutorial at the checkpoint reached: the start, or past the HM249's
// region, where the hero comes back carrying the HM249. Walking into that region the first
// time moves the run to the second checkpoint and restarts the scene.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_831_831_TutorialSpawner : public SceneScript {
 public:
  explicit Design_831_831_TutorialSpawner(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(double, _Checkpoint1X, "Checkpoint 1 X", 27);
  DX_ATTR(double, _Checkpoint1Y, "Checkpoint 1 Y", 153);
  DX_ATTR(RegionRef, _HM249Region, "HM249 Region");
  DX_ATTR(double, _Checkpoint2X, "Checkpoint 2 X", 2009);
  DX_ATTR(double, _Checkpoint2Y, "Checkpoint 2 Y", 121);
  DX_ATTR(ActorRef, _HM249, "HM249");

 private:
  void createHero();
  void removeTakenWeapon();
  void weaponRegion(const ActorRef& a);
};

}  // namespace dx
