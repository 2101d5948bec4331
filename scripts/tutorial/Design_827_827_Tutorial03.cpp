/*
 * Entering the region raises step 3; when its timer fires, the first text changes and drawLines
 * gets false.
 */
#include "scripts/tutorial/Design_827_827_Tutorial03.h"

namespace dx {

void Design_827_827_Tutorial03::init() {
  beginStep();
  drawWhenShowing([this](Graphics& g) { drawLines(g, !_Timer); });
  whenTrue(_03, [this] { armTimer(_Timer); });
  whenTrue(_Timer, [this] { setAndNotify(_Text1, _TextAlt.get()); });
  watchRegion(_RegionTrigger);
}

}  // namespace dx
