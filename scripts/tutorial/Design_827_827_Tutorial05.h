// Step 5: the box of grenades ahead.
#pragma once

#include "scripts/tutorial/two_line_step.h"

namespace dx {

class Design_827_827_Tutorial05 : public RegionStep {
 public:
  explicit Design_827_827_Tutorial05(Engine& engine)
      : RegionStep(engine, 5, "Grenades really get a party started!", "Grab that box of grenades over there.") {}
  DX_ATTR(ActorRef, _GrenadesBox, "Grenades Box");  // kept for the content; never read
  DX_ATTR(bool, _05, "05", false);

 protected:
  Attr<bool>& stepFlag() override { return _05; }
};

}  // namespace dx
