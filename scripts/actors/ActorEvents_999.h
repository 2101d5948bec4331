// A particle (actor type 999), a gib or a spark: one of three looks, stretched at random.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_999 : public ActorScript {
 public:
  explicit ActorEvents_999(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(double, _Random, "Random", 0);
};

}  // namespace dx
