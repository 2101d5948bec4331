// Boss debris (actor type 977): one of ten fragments that flies off spinning, fades in its
// third second and goes.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_977 : public ActorScript {
 public:
  explicit ActorEvents_977(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(double, _ID, "ID", 0);
};

}  // namespace dx
