// Step 2: walk right, jump over the water. The opening question's YES makes it current. The
// desktop lines name the player's own keys; five seconds on only "Walk right." remains.
#pragma once

#include <string>

#include "scripts/tutorial/tutorial_step.h"

namespace dx {

class Design_827_827_Tutorial02 : public TutorialStep {
 public:
  explicit Design_827_827_Tutorial02(Engine& engine) : TutorialStep(engine, 2) {}
  void init() override;

  DX_ATTR(bool, _02, "02", false);
  DX_ATTR(std::string, _Text1M, "Text 1M", "Use joystick to walk right.");
  DX_ATTR(std::string, _Text2M, "Text 2M", "Press jump key to jump over water.");
  DX_ATTR(bool, _Timer, "Timer", false);
  DX_ATTR(std::string, _TextTimer, "Text Timer", "Walk right.");
  DX_ATTR(std::string, _Text1D, "Text 1D", "Use @ to walk right.");
  DX_ATTR(std::string, _Text2D, "Text 2D", "Press Z to jump over water.");
  DX_ATTR(std::string, _ControlText, "ControlText");
  DX_ATTR(std::string, _ControlText2, "ControlText2");

 protected:
  Attr<bool>& stepFlag() override { return _02; }
};

}  // namespace dx
