// Ground detection: publishes once per step, as the actor value "On Ground?", whether the
// actor touched ground during the step. Any contact with a clearly vertical normal counts,
// ceilings included; levels rely on that for wall and ceiling jumps.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_500_500_OnGround : public ActorScript {
 public:
  explicit Design_500_500_OnGround(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(bool, _HitGround, "Hit Ground?", false);
  DX_ATTR(bool, _LimitToTiles, "Limit To Tiles?", false);
  DX_ATTR(List, _ExcludedGroups, "Excluded Groups", makeList());

  // The collision handler, public so that tests can hand it prepared collisions.
  void onCollision(const Collision& c);

 private:
  void publish();
  bool excluded(const Collision& c) const;
};

}  // namespace dx
