/*
 * Both ends of the shot are arranged at init; the periodic check only hides it.
 */
#include "scripts/enemies/Design_682_682_BulletDeath.h"

#include "platform/script/actor.h"

namespace dx {

void Design_682_682_BulletDeath::init() {
  actor->killSelfAfterLeavingScreen();
  runLater(
      1000, [this] { recycleActor(actor); }, actor);
  runPeriodically(
      200,
      [this] {
        if (!isEnabled()) return;
        const double vx = actor->getXVelocity();
        // Exactly 0 lies outside both ranges: 9 or -9 hides the shot, 0 does not.
        if ((vx > 0 && vx < 10) || (vx < 0 && vx > -10)) actor->disableActorDrawing();
      },
      actor);
}

}  // namespace dx
