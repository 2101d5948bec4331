// "Drone_AI": steers like the follower. A drone that stops hovers still close to the hero,
// within the inner range, and far from him, beyond the outer range; one that does not follows
// him at any distance.
#pragma once

#include "scripts/enemies/eight_way_follower.h"

namespace dx {

class Design_687_687_DroneAI : public enemies::EightWayFollower {
 public:
  explicit Design_687_687_DroneAI(Engine& engine) : EightWayFollower(engine) {}
  void init() override;

  DX_ATTR(double, _InnerRange, "Inner Range", 150);

 private:
  void rangeCheck();
};

}  // namespace dx
