// A step that shows two lines, the same on the desktop and on touch screens; RegionStep adds
// the region whose entry makes it current.
#pragma once

#include <string>

#include "scripts/tutorial/tutorial_step.h"

namespace dx {

class TwoLineStep : public TutorialStep {
 public:
  DX_ATTR(std::string, _Text1, "Text 1");
  DX_ATTR(std::string, _Text2, "Text 2");

 protected:
  TwoLineStep(Engine& engine, int number, const std::string& text1, const std::string& text2,
              double updateDelay = kGiveWayDelay);
  // Line 1, and line 2 when withSecond.
  void drawLines(Graphics& g, bool withSecond = true);
};

class RegionStep : public TwoLineStep {
 public:
  DX_ATTR(RegionRef, _RegionTrigger, "Region Trigger");
  void init() override;

 protected:
  using TwoLineStep::TwoLineStep;
};

}  // namespace dx
