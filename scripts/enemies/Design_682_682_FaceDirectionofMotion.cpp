/*
 * An update listener compares the speed with the threshold, then either sets the angle or stops
 * the spin.
 */
#include "scripts/enemies/Design_682_682_FaceDirectionofMotion.h"

#include <cmath>

#include "platform/script/actor.h"

namespace dx {

void Design_682_682_FaceDirectionofMotion::init() {
  addWhenUpdatedListener(actor, [this](double, List) {
    if (!isEnabled()) return;
    const double vx = actor->getXVelocity(), vy = actor->getYVelocity();
    // Moving straight down, atan2 gives 90; with _Facing at -90 the angle becomes 180.
    if (_IdleThreshold * _IdleThreshold < vx * vx + vy * vy)
      actor->setAngle((std::atan2(vy, vx) * kDegreesPerRadian - _Facing) * kRadiansPerDegree);
    else
      actor->setAngularVelocity(0);
  });
}

}  // namespace dx
