// An enemy projectile (actor type 723) that flies until it meets the scenery.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_723 : public ActorScript {
 public:
  explicit ActorEvents_723(Engine& engine) : ActorScript(engine) {}
  void init() override;
};

}  // namespace dx
