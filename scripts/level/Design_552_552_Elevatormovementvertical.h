// Moves its actor up and down between two heights (top edge, y downwards). The turn is
// checked every 300 ms, so the actor may overshoot a limit by up to 300 ms of travel.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_552_552_Elevatormovementvertical : public ActorScript {
 public:
  explicit Design_552_552_Elevatormovementvertical(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(double, _upperlimit, "upper limit", 100);
  DX_ATTR(double, _lowerlimit, "lower limit", 300);
  DX_ATTR(double, _velocity, "velocity", 5);
  DX_ATTR(bool, _Initialdirectionisup, "Initial direction is up", true);

 private:
  void checkTurn();
};

}  // namespace dx
