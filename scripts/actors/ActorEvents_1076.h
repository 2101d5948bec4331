// The elevator hazard (actor type 1076): the hero or an enemy caught by a crushing part
// (group 32) is told it is crushed.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_1076 : public ActorScript {
 public:
  explicit ActorEvents_1076(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(ActorRef, _Killer, "Killer");
  DX_ATTR(double, _FadeOutTime, "Fade Out Time", 0);
  DX_ATTR(double, _FadeInTime, "Fade In Time", 0);
};

}  // namespace dx
