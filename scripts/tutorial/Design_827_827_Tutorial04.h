// Step 4: the ammunition box ahead.
#pragma once

#include "scripts/tutorial/two_line_step.h"

namespace dx {

// Supplies step 4's number, two lines and flag; it overrides no init, so the region handling comes
// from RegionStep.
class Design_827_827_Tutorial04 : public RegionStep {
 public:
  explicit Design_827_827_Tutorial04(Engine& engine)
      : RegionStep(engine, 4, "You will run out of ammo quickly.", "So grab that ammo box now!") {}

  DX_ATTR(bool, _04, "04", false);

 protected:
  Attr<bool>& stepFlag() override { return _04; }
};

}  // namespace dx
