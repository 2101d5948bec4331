// Bursts an actor into particles when its health runs out: the actor goes, a number of
// particles fly out from its centre, spinning, and the explosion sounds.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_682_682_ExplodeOnDepletedHealth : public ActorScript {
 public:
  explicit Design_682_682_ExplodeOnDepletedHealth(Engine& engine);

  DX_ATTR(const ActorType*, particleType, "Particle", nullptr);
  DX_ATTR(double, particleCount, "Number of Particles", 8);
  DX_ATTR(double, xDirection, "X Direction", 0);
  DX_ATTR(double, yDirection, "Y Direction", 0);
  DX_ATTR(double, intensity, "Intensity", 0.001);
  DX_ATTR(double, intensityModifier, "Intensity Modifier", 0);

 private:
  void burst();
};

}  // namespace dx
