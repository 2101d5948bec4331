// The flare (actor type 1001). A thrown flare that is still flying a tenth of a second after
// it appears burns out 200 ms later; one at rest stays until it meets the scenery.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_1001 : public ActorScript {
 public:
  explicit ActorEvents_1001(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(bool, _IsMoving, "IsMoving", false);
};

}  // namespace dx
