// Step 10: the selfie. Five seconds on it tells the player to walk on to the end.
#pragma once

#include <string>

#include "scripts/tutorial/tutorial_step.h"

namespace dx {

class Design_827_827_Tutorial10 : public TutorialStep {
 public:
  explicit Design_827_827_Tutorial10(Engine& engine) : TutorialStep(engine, 10) {}
  void init() override;

  DX_ATTR(bool, _10, "10", false);
  DX_ATTR(std::string, _Text1, "Text 1", "Okay now lets take a screenshot selfie!");
  DX_ATTR(std::string, _Text2D, "Text 2D", "Press Tab to capture the moment!");
  DX_ATTR(std::string, _Text2M, "Text 2M", "Swipe down to capture the moment!");
  DX_ATTR(bool, _Timer, "Timer", false);
  DX_ATTR(std::string, _TextAlt1, "Text Alt1", "Share this selfie with your friends later!");
  DX_ATTR(std::string, _TextAlt2, "Text Alt2", "Walk right to finish this level.");
  DX_ATTR(RegionRef, _RegionTrigger, "Region Trigger");

 protected:
  Attr<bool>& stepFlag() override { return _10; }
};

}  // namespace dx
