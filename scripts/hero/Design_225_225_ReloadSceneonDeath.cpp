#include "scripts/hero/Design_225_225_ReloadSceneonDeath.h"

#include <cmath>
#include "scripts/common/keys.h"

namespace dx {

Design_225_225_ReloadSceneonDeath::Design_225_225_ReloadSceneonDeath(Engine& engine) : ActorScript(engine) {
  // The wait is the scene's, not the actor's: whoever shouts the death is gone by then (an
  // enemy's health recycles it in the same call), and the restart must come all the same.
  // The timer keeps this behaviour alive past its actor and ends with the scene.
  event(game::ev::kHealthDepleted, [this](const Args&) {
    runLater(std::trunc(_Delay * 1000),
             [this] { reloadCurrentScene(createFadeOut(_FadeOutTime), createFadeIn(_FadeInTime)); });
  });
}

}  // namespace dx
