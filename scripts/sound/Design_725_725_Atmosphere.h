// "Atmosphere": a scene's ambience. At the start it loops the rain, cave or wind sound on
// the sound-effect channel, and it can start a shower: every "Rain Timing" seconds it drops
// "Rain Number" stretched drops (type 1006) from the top of the view, anywhere across the
// scene's width.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_725_725_Atmosphere : public SceneScript {
 public:
  explicit Design_725_725_Atmosphere(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(bool, _RainFX, "Rain FX", false);
  DX_ATTR(bool, _WindSound, "Wind Sound", false);
  DX_ATTR(bool, _CaveSound, "Cave Sound", false);
  DX_ATTR(bool, _RainSound, "Rain Sound", false);
  DX_ATTR(double, _RainNumber, "Rain Number", 10);
  DX_ATTR(double, _RainTiming, "Rain Timing", 0.2);

 private:
  void rainTick();
  void makeDrop();
};

}  // namespace dx
