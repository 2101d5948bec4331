/*
 * Registers for the configured actor's kill notice and tests the enabled flag only when it
 * arrives.
 */
#include "scripts/hero/Design_247_247_ReloadSceneOnActorDeath.h"

namespace dx {

void Design_247_247_ReloadSceneOnActorDeath::init() {
  addWhenKilledListener(_Actor, [this] {
    if (isEnabled()) reloadCurrentScene(createFadeOut(_FadeOutTime), createFadeIn(_FadeInTime));
  });
}

}  // namespace dx
