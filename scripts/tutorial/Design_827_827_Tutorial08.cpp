#include "scripts/tutorial/Design_827_827_Tutorial08.h"

#include "scripts/common/values.h"
#include "scripts/tutorial/tutorial_common.h"

namespace dx {

void Design_827_827_Tutorial08::init() {
  beginStep();
  if (game::gameFlag(*this, "HM249")) runLater(100, [this] { swapLines(); });
  setAndNotify(_08, tutorial::tutorialIndex(*this) > 5);
  drawWhenShowing([this](Graphics& g) {
    drawLine(g, _Text1, _Y1);
    drawLine(g, _Mobile ? _Text2M : _Text2D, _Y2);
  });
  // The timed swap of the other steps; the flag only turns true again at a step 8 that no
  // trigger writes, so it stays quiet.
  whenTrue(_08, [this] { armTimer(_Timer); });
  whenTrue(_Timer, [this] { swapLines(); });
}

void Design_827_827_Tutorial08::swapLines() {
  setAndNotify(_Text1, _TextAlt1.get());
  setAndNotify(_Text2D, _TextAlt2.get());
  setAndNotify(_Text2M, _TextAlt2.get());
}

}  // namespace dx
