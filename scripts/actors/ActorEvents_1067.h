// The grenade (actor type 1067): two seconds after the throw it turns into an explosion.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_1067 : public ActorScript {
 public:
  explicit ActorEvents_1067(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(double, _GrenadeThrowSoundChannel, "GrenadeThrow Sound Channel", 3);
};

}  // namespace dx
