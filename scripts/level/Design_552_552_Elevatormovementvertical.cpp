#include "scripts/level/Design_552_552_Elevatormovementvertical.h"

#include "platform/script/actor.h"

namespace dx {

void Design_552_552_Elevatormovementvertical::init() {
  actor->setYVelocity(_Initialdirectionisup ? -_velocity : _velocity.get());
  runPeriodically(
      300,
      [this] {
        if (!isEnabled()) return;
        checkTurn();
      },
      actor);
}

void Design_552_552_Elevatormovementvertical::checkTurn() {
  // The lower test comes last, so with overlapping limits the actor goes up.
  if (actor->getY() <= _upperlimit) actor->setYVelocity(_velocity);
  if (actor->getY() >= _lowerlimit) actor->setYVelocity(-_velocity);
}

}  // namespace dx
