// The boss's sensor: it tells the scene, and then the boss's own behaviours, once that the
// hero has come within range, and again when the boss dies. The music turns to the boss's
// on the first and back on the second, and the boss's sounds answer both.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_732_732_BossSensor : public ActorScript {
 public:
  explicit Design_732_732_BossSensor(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(ActorRef, _Target, "Target");
  DX_ATTR(double, _Distance, "Distance", 0);
  DX_ATTR(double, _SensorRange, "Sensor Range", 700);
  DX_ATTR(bool, _InRange, "InRange", false);  // never reset

 private:
  void announce(const std::string& event);
};

}  // namespace dx
