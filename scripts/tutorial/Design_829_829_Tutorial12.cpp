#include "scripts/tutorial/Design_829_829_Tutorial12.h"

#include "scripts/tutorial/tutorial_common.h"

namespace dx {

void Design_829_829_Tutorial12::init() {
  beginStep();
  drawWhenShowing([this](Graphics& g) { drawLine(g, _Mobile ? _Text1mobile : _Text1, _Y1); });
  whenTrue(_12, [this] {
    setAndNotify(_ControlText, tutorial::controlLabel(*this, tutorial::kFire));
    if (!_Mobile) setAndNotify(_Text1, replaceAll(_Text1, "@", _ControlText));
    armTimer(_Timer);
  });
  whenTrue(_Timer, [this] {
    setAndNotify(_Text1, _TextAlt.get());
    setAndNotify(_Text1mobile, _TextAlt.get());
  });
  watchRegion(_RegionTrigger);
  // Only forward: a zombie that dies while the prompts are held must not take back a step
  // the hero has already walked past.
  whenKilled(_ZombieDies, [this] {
    if (_12) raiseTo(13);
  });
}

}  // namespace dx
