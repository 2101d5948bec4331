#include "scripts/hero/Design_225_225_ReloadSceneonDeath.h"

#include <cmath>

namespace dx {

Design_225_225_ReloadSceneonDeath::Design_225_225_ReloadSceneonDeath(Engine& engine) : ActorScript(engine) {
  event("_customEvent_healthDepleted", [this](const Args&) {
    runLater(std::trunc(_Delay * 1000), [this] {
      reloadCurrentScene(createFadeOut(_FadeOutTime), createFadeIn(_FadeInTime));
    }, actor);
  });
}

}  // namespace dx
