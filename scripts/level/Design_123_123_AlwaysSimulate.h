// Keeps its actor stepping while the actor is off screen.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_123_123_AlwaysSimulate : public ActorScript {
 public:
  explicit Design_123_123_AlwaysSimulate(Engine& engine) : ActorScript(engine) {}
  void init() override;
};

}  // namespace dx
