// A fixed life: the actor goes a set time after it appears, and may fade out meanwhile.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_635_635_DieAfterTime : public ActorScript {
 public:
  explicit Design_635_635_DieAfterTime(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(double, time, "Time Before Death", 1.0);
  DX_ATTR(bool, fadeOut, "Fade Out?", false);
  DX_ATTR(double, fadeDuration, "Fade Duration", 0);
};

}  // namespace dx
