// The event script of actor type 510: empty, with two contact flags for the content.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_510 : public ActorScript {
 public:
  explicit ActorEvents_510(Engine& engine) : ActorScript(engine) {}
  void init() override {}
  void forwardMessage(const std::string&) override {}

  DX_ATTR(bool, _Colliding, "Colliding", false);
  DX_ATTR(bool, _WasColliding, "Was Colliding", false);
};

}  // namespace dx
