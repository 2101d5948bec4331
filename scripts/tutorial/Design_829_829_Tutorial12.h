// Step 12: shoot the zombie, with the player's fire key where the content's text marks it
// with "@". The zombie's death while this step is current moves the tutorial to step 13.
#pragma once

#include <string>

#include "scripts/tutorial/tutorial_step.h"

namespace dx {

class Design_829_829_Tutorial12 : public TutorialStep {
 public:
  explicit Design_829_829_Tutorial12(Engine& engine) : TutorialStep(engine, 12) {}
  void init() override;

  DX_ATTR(std::string, _Text1, "Text 1", "Kill that Zombie!");
  DX_ATTR(bool, _12, "12", false);
  DX_ATTR(RegionRef, _RegionTrigger, "Region Trigger");
  DX_ATTR(bool, _Timer, "Timer", false);
  DX_ATTR(std::string, _TextAlt, "Text Alt", "Keep moving right.");
  DX_ATTR(ActorRef, _ZombieDies, "Zombie Dies");
  DX_ATTR(std::string, _Text1mobile, "Text 1 mobile", "Press Fire to shoot that Zombie!");
  DX_ATTR(std::string, _ControlText, "ControlText");

 protected:
  Attr<bool>& stepFlag() override { return _12; }
};

}  // namespace dx
