// The event script of the uncounted enemy (actor type 1094): no pause block; at its death
// it bursts into particles.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_1094 : public ActorScript {
 public:
  explicit ActorEvents_1094(Engine& engine);

  DX_ATTR(double, _Health, "Health", 2);
  DX_ATTR(double, xDirection, "X Direction", 0);
  DX_ATTR(double, yDirection, "Y Direction", 0);
};

}  // namespace dx
