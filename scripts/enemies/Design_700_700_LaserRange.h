// Switches the enemy's gun ("Enemy Fire Projectile") on while the hero is within its range
// and off beyond it. With the gun's own shorter range, the gun starts shooting only once the
// hero comes closer still, and its chain of shots ends once he is beyond this range.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_700_700_LaserRange : public ActorScript {
 public:
  explicit Design_700_700_LaserRange(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(double, _Distance, "Distance", 0);
  DX_ATTR(ActorRef, _Hero, "Hero");
  DX_ATTR(bool, _Ranger, "Ranger", false);
  DX_ATTR(double, _HeroRange, "Hero Range", 400);
};

}  // namespace dx
