// An enemy projectile (actor type 757) that goes at its first contact with anything, or once
// it has left the screen.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_757 : public ActorScript {
 public:
  explicit ActorEvents_757(Engine& engine) : ActorScript(engine) {}
  void init() override;
};

}  // namespace dx
