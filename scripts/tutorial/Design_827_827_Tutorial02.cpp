/*
 * Shows step 2's walk and jump prompts: its flag fills in the key labels and arms the timer, whose
 * firing leaves one line.
 */
#include "scripts/tutorial/Design_827_827_Tutorial02.h"

#include "scripts/tutorial/tutorial_common.h"

namespace dx {

void Design_827_827_Tutorial02::init() {
  beginStep();
  drawWhenShowing([this](Graphics& g) {
    drawLine(g, _Mobile ? _Text1M : _Text1D, _Y1);
    if (!_Timer) drawLine(g, _Mobile ? _Text2M : _Text2D, _Y2);
  });
  whenTrue(_02, [this] {
    setAndNotify(_ControlText, tutorial::controlLabel(*this, tutorial::kRight));
    setAndNotify(_ControlText2, tutorial::controlLabel(*this, tutorial::kJump));
    if (!_Mobile) {
      // The replacement uses up the "@", so a later turn of the flag finds nothing to replace.
      setAndNotify(_Text1D, replaceAll(_Text1D, "@", _ControlText));
      setAndNotify(_Text2D, replaceAll(_Text2D, "@", _ControlText2));
    }
    armTimer(_Timer);
  });
  whenTrue(_Timer, [this] {
    setAndNotify(_Text1D, _TextTimer.get());
    setAndNotify(_Text1M, _TextTimer.get());
  });
}

}  // namespace dx
