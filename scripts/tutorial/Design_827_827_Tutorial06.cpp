#include "scripts/tutorial/Design_827_827_Tutorial06.h"

#include "scripts/tutorial/tutorial_common.h"

namespace dx {

void Design_827_827_Tutorial06::init() {
  beginStep();
  takeLabel();
  whenTrue(_06, [this] {
    takeLabel();  // the player may have rebound the key since the scene began
    if (!_Mobile) setAndNotify(_Text2D, replaceAll(_Text2D, "@", _ControlText));
  });
  drawWhenShowing([this](Graphics& g) {
    drawLine(g, _Text1, _Y1);
    drawLine(g, _Mobile ? _Text2M : _Text2D, _Y2);
  });
  whenKilled(_GrenadesBox, [this] { raiseTo(6); });
}

void Design_827_827_Tutorial06::takeLabel() {
  setAndNotify(_ControlText, tutorial::controlLabel(*this, tutorial::kGrenades));
}

}  // namespace dx
