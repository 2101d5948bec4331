// Step 11: recon mode, with the player's recon key where the content's text marks it with
// "@". Five seconds on it points at the zombie.
#pragma once

#include <string>

#include "scripts/tutorial/tutorial_step.h"

namespace dx {

class Design_827_827_Tutorial11 : public TutorialStep {
 public:
  explicit Design_827_827_Tutorial11(Engine& engine) : TutorialStep(engine, 11) {}
  void init() override;

  DX_ATTR(bool, _11, "11", false);
  DX_ATTR(std::string, _Text1, "Text 1", "You need to see enemies lurking below.");
  DX_ATTR(std::string, _Text2D, "Text 2D", "Press ~x2018B~x2019 for Recon mode");
  DX_ATTR(std::string, _Text2M, "Text 2M", "Press the center of the screen for Recon");
  DX_ATTR(RegionRef, _RegionTrigger, "Region Trigger");
  DX_ATTR(bool, _Timer, "Timer", false);
  DX_ATTR(std::string, _TextAlt1, "Text Alt1", "Kill that Zombie!");
  DX_ATTR(std::string, _ControlText, "ControlText");

 protected:
  Attr<bool>& stepFlag() override { return _11; }
};

}  // namespace dx
