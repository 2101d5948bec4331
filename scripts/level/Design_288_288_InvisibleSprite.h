// Hides its actor's image from the start; the actor itself stays alive, moving and colliding.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_288_288_InvisibleSprite : public ActorScript {
 public:
  explicit Design_288_288_InvisibleSprite(Engine& engine) : ActorScript(engine) {}
  void init() override;
};

}  // namespace dx
