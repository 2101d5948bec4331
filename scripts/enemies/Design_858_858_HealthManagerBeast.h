// The beast's own health sheet: it publishes the beast's starting health in "EnemyHealth"
// for the beast's health bar, and key "5" writes the health to the trace. The beast's damage
// and death are the enemy health behaviour's.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_858_858_HealthManagerBeast : public ActorScript {
 public:
  explicit Design_858_858_HealthManagerBeast(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(double, _Health, "Health", 0);
  DX_ATTR(double, _InitialHealth, "Initial Health", 50);
  DX_ATTR(double, _DamageGiven, "Damage Given", 1);
  DX_ATTR(bool, _BulletHit, "Bullet Hit", false);
  DX_ATTR(bool, _FlareHit, "Flare Hit", false);
};

}  // namespace dx
