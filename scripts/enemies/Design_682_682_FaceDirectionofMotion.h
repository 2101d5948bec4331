// Turns its actor every step so that its art points the way it moves; an actor at or below
// the idle speed keeps its angle and stops spinning.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_682_682_FaceDirectionofMotion : public ActorScript {
 public:
  explicit Design_682_682_FaceDirectionofMotion(Engine& engine) : ActorScript(engine) {}
  void init() override;

  // Where the art points at angle 0, in degrees; y grows downwards, so -90 is up.
  DX_ATTR(double, _Facing, "Facing", -90);
  DX_ATTR(double, _IdleThreshold, "Idle Threshold", 1);
};

}  // namespace dx
