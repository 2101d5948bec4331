// Restarts the scene a set delay after its actor's health is used up, even when the actor
// is gone by then.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_225_225_ReloadSceneonDeath : public ActorScript {
 public:
  explicit Design_225_225_ReloadSceneonDeath(Engine& engine);

  DX_ATTR(double, _Delay, "Delay", 0);
  DX_ATTR(double, _FadeOutTime, "Fade Out Time", 0);
  DX_ATTR(double, _FadeInTime, "Fade In Time", 0);
};

}  // namespace dx
