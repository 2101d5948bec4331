// Restarts the scene when its actor falls below the bottom of the screen. It also watches
// "PlayerHealth", and in the tutorial it resets the tutorial's progress when the play ends.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_519_519_DieinPit2 : public ActorScript {
 public:
  explicit Design_519_519_DieinPit2(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(double, _FadeTime, "Fade Time", 0);
  DX_ATTR(double, _TimeBeforeReload, "Time Before Reload", 0);
  DX_ATTR(double, _DeathCounter, "DeathCounter", 0);
  DX_ATTR(bool, _HealthDepleted, "HealthDepleted", false);
  DX_ATTR(ActorRef, _Hero, "Hero");
  DX_ATTR(double, _Health, "Health", 5.0);

 private:
  void pitCheck();
  void healthCheck();
  void tutorialReset();
};

}  // namespace dx
