/*
 * Picks a random look, course and spin for the fragment, then sets two independent timers that end
 * it.
 */
#include "scripts/actors/ActorEvents_977.h"

#include "platform/script/actor.h"

namespace dx {

void ActorEvents_977::init() {
  actor->makeAlwaysSimulate(true);
  setAndNotify(_ID, static_cast<double>(randomInt(1, 10)));
  actor->setAnimation("Boss " + numberToText(_ID));
  const int direction = randomInt(0, 360);
  actor->setVelocity(direction, randomInt(20, 50));
  // The range is in degrees, up to 750 either way, and is converted to radians here.
  actor->setAngularVelocity(randomInt(-750, 750) * kRadiansPerDegree);
  // The one-second fade starts at 2 s and so ends at 3 s, just as the fragment is recycled.
  runLater(
      2000, [this] { actor->fadeTo(0, 1); }, actor);
  runLater(
      3000, [this] { recycleActor(actor); }, actor);
}

}  // namespace dx
