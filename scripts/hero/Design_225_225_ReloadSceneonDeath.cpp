#include "scripts/hero/Design_225_225_ReloadSceneonDeath.h"

#include <cmath>
#include "scripts/common/keys.h"

namespace dx {

Design_225_225_ReloadSceneonDeath::Design_225_225_ReloadSceneonDeath(Engine& engine) : ActorScript(engine) {
  event(game::ev::kHealthDepleted, [this](const Args&) {
    runLater(
        std::trunc(_Delay * 1000),
        [this] { reloadCurrentScene(createFadeOut(_FadeOutTime), createFadeIn(_FadeInTime)); }, actor);
  });
}

}  // namespace dx
