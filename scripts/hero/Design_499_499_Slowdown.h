// Slowdown: brakes the hero's horizontal motion with a factor chosen by ground, direction
// controls and ducking. The rule is registered twice and so runs twice per step; on the
// ground with a direction held it asks "Walking" to bring an over-speed back instead.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_499_499_Slowdown : public ActorScript {
 public:
  explicit Design_499_499_Slowdown(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(std::string, _RightKey, "Right Key");
  DX_ATTR(std::string, _LeftKey, "Left Key");
  DX_ATTR(double, _GroundSlowdown, "Ground Slowdown", 0.9);
  DX_ATTR(double, _AirSlowdown, "Air Slowdown", 0.99);
  DX_ATTR(double, _DuckingSlowdown, "Ducking Slowdown", 0.975);
  DX_ATTR(double, _MovingAirSlowdown, "Moving Air Slowdown", 0.975);
  DX_ATTR(double, _MovingGroundSlowdown, "Moving Ground Slowdown", 0.9);

 private:
  void slow();
};

}  // namespace dx
