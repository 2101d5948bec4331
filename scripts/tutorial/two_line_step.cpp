/*
 * Keeps both texts in attributes and draws them through the base class at the heights _Y1 and _Y2;
 * RegionStep's init connects that drawing and the region's entry.
 */
#include "scripts/tutorial/two_line_step.h"

namespace dx {

TwoLineStep::TwoLineStep(Engine& engine, int number, const std::string& text1, const std::string& text2,
                         double updateDelay)
    : TutorialStep(engine, number, updateDelay) {
  _Text1 = text1;
  _Text2 = text2;
}

void TwoLineStep::drawLines(Graphics& g, bool withSecond) {
  drawLine(g, _Text1, _Y1);
  if (withSecond) drawLine(g, _Text2, _Y2);
}

void RegionStep::init() {
  beginStep();
  drawWhenShowing([this](Graphics& g) { drawLines(g); });
  watchRegion(_RegionTrigger);
}

}  // namespace dx
