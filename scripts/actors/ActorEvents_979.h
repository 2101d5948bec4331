// The explosion (actor type 979): it sounds and lasts one second. What it does to whoever
// it touches is their health behaviours' affair.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_979 : public ActorScript {
 public:
  explicit ActorEvents_979(Engine& engine) : ActorScript(engine) {}
  void init() override;
};

}  // namespace dx
