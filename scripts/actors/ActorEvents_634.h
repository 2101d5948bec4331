// Water (actor type 634): whoever falls in drowns (their health behaviours see to that);
// every contact throws up droplets, and the water hides while the game is paused.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_634 : public ActorScript {
 public:
  explicit ActorEvents_634(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(double, xDirection, "X Direction", 0);
  DX_ATTR(double, yDirection, "Y Direction", 0);
  DX_ATTR(bool, _Hit, "Hit", false);
  DX_ATTR(ActorRef, _Ammo, "Ammo");

 private:
  void splash();
};

}  // namespace dx
