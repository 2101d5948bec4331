// Step 14, the end: destroy every enemy. Five seconds after it shows it checks once a second
// whether any enemy is left; when none is, the tutorial is won: the run's progress is reset
// for the next start and the result screen follows.
#pragma once

#include <string>

#include "scripts/tutorial/tutorial_step.h"

namespace dx {

class Design_827_827_Tutorial14 : public TutorialStep {
 public:
  explicit Design_827_827_Tutorial14(Engine& engine) : TutorialStep(engine, 14) {}
  void init() override;

  DX_ATTR(std::string, _Text1, "Text 1", "Destroy them all!");
  DX_ATTR(bool, _14, "14", false);
  DX_ATTR(RegionRef, _RegionTrigger, "Region Trigger");
  DX_ATTR(bool, _Timer, "Timer", false);
  DX_ATTR(std::string, _TextAlt, "Text Alt", "Seek and destroy enemies!");

 protected:
  Attr<bool>& stepFlag() override { return _14; }

 private:
  void watchEndRegion();
  void endCheck();

  bool checking_ = false;
};

}  // namespace dx
