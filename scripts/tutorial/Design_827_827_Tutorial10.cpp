/*
 * Entering the region raises step 10; its flag arms the timer, which swaps both lines and gives
 * desktop and mobile the same second line.
 */
#include "scripts/tutorial/Design_827_827_Tutorial10.h"

namespace dx {

void Design_827_827_Tutorial10::init() {
  beginStep();
  drawWhenShowing([this](Graphics& g) {
    drawLine(g, _Text1, _Y1);
    drawLine(g, _Mobile ? _Text2M : _Text2D, _Y2);
  });
  whenTrue(_10, [this] { armTimer(_Timer); });
  whenTrue(_Timer, [this] {
    setAndNotify(_Text1, _TextAlt1.get());
    setAndNotify(_Text2D, _TextAlt2.get());
    setAndNotify(_Text2M, _TextAlt2.get());
  });
  watchRegion(_RegionTrigger);
}

}  // namespace dx
