/*
 * Each 100 ms tick asks for a fresh aim point and overwrites the actor's angle.
 */
#include "scripts/enemies/Design_682_682_AimAtHero.h"

#include <cmath>

#include "platform/script/actor.h"
#include "scripts/enemies/hero_sense.h"

namespace dx {

void Design_682_682_AimAtHero::init() {
  runPeriodically(
      100,
      [this] {
        if (!isEnabled()) return;
        const enemies::AimPoint aim = enemies::heroAimPoint(*this);
        // An enemy 50 px right of the aim point and level with it gets atan2(0, 50) = 0.
        actor->setAngle(std::atan2(actor->getYCenter() - aim.y, actor->getXCenter() - aim.x));
      },
      actor);
}

}  // namespace dx
