// Turns the enemy, ten times a second, along the line from the hero's aim point to it, so
// that its +x axis points away from the hero.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_682_682_AimAtHero : public ActorScript {
 public:
  explicit Design_682_682_AimAtHero(Engine& engine) : ActorScript(engine) {}
  void init() override;
};

}  // namespace dx
