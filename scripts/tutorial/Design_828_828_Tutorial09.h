// Step 9: the ladder. It takes its turn a little later than the others, so the lines of the
// step before are gone a moment before its own appear; it gives way with the others, so its
// own are gone when the next step's appear.
#pragma once

#include "scripts/tutorial/two_line_step.h"

namespace dx {

class Design_828_828_Tutorial09 : public RegionStep {
 public:
  explicit Design_828_828_Tutorial09(Engine& engine)
      : RegionStep(engine, 9, "Climb that ladder!", "Hint- push up!", 200) {}

  DX_ATTR(bool, _09, "09", false);

 protected:
  Attr<bool>& stepFlag() override { return _09; }
};

}  // namespace dx
