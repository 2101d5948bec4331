// Smooth camera: each step moves a smoothed point a fixed fraction of the way to the hero's
// centre and centres the view on it; recon mode looks 150 px lower, and a pause read on ESC
// holds the view still.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_508_508_SmoothCamera : public ActorScript {
 public:
  explicit Design_508_508_SmoothCamera(Engine& engine);
  void init() override;

  DX_ATTR(double, _auxX, "auxX", 0);
  DX_ATTR(double, _auxY, "auxY", 0);
  DX_ATTR(double, _Delay, "Delay", 15);
  DX_ATTR(bool, _ReconMode, "ReconMode", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(ActorRef, _Recon, "Recon");
  DX_ATTR(bool, _Paused, "Paused", false);

 private:
  void follow();
  void readPause();
};

}  // namespace dx
