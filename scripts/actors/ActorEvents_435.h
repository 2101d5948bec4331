// The hero's bullet (actor type 435), one type for every weapon. Its impact belongs to the
// bullet's behaviours and to what it strikes; its own script only logs where it touched.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_435 : public ActorScript {
 public:
  explicit ActorEvents_435(Engine& engine) : ActorScript(engine) {}
  void init() override;
};

}  // namespace dx
