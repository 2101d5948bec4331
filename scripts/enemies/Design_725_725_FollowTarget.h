// "FollowTarget": heads for the hero in eight directions while he is within the outer range,
// and rests, held still, beyond it.
#pragma once

#include "scripts/enemies/eight_way_follower.h"

namespace dx {

class Design_725_725_FollowTarget : public enemies::EightWayFollower {
 public:
  explicit Design_725_725_FollowTarget(Engine& engine) : EightWayFollower(engine) {}
  void init() override;
};

}  // namespace dx
