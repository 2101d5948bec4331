/*
 * Step 11's flag puts the recon label into the desktop line and arms the timer; its firing changes
 * the first line and drops the second.
 */
#include "scripts/tutorial/Design_827_827_Tutorial11.h"

#include "scripts/tutorial/tutorial_common.h"

namespace dx {

void Design_827_827_Tutorial11::init() {
  beginStep();
  drawWhenShowing([this](Graphics& g) {
    drawLine(g, _Text1, _Y1);
    if (!_Timer) drawLine(g, _Mobile ? _Text2M : _Text2D, _Y2);
  });
  whenTrue(_11, [this] {
    setAndNotify(_ControlText, tutorial::controlLabel(*this, tutorial::kRecon));
    // A text without "@" passes through unchanged.
    if (!_Mobile) setAndNotify(_Text2D, replaceAll(_Text2D, "@", _ControlText));
    armTimer(_Timer);
  });
  whenTrue(_Timer, [this] { setAndNotify(_Text1, _TextAlt1.get()); });
  watchRegion(_RegionTrigger);
}

}  // namespace dx
