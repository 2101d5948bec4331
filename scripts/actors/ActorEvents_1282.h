// A zombie's corpse (actor type 1282): it lies 1.2 s where the zombie fell.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_1282 : public ActorScript {
 public:
  explicit ActorEvents_1282(Engine& engine) : ActorScript(engine) {}
  void init() override;
};

}  // namespace dx
