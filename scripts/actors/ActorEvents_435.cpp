/*
 * Traces the y of each contact point in pixel units, rounded half up, while the script is enabled.
 */
#include "scripts/actors/ActorEvents_435.h"

#include "platform/script/collision.h"

namespace dx {

void ActorEvents_435::init() {
  addCollisionListener(actor, [this](Collision& c) {
    if (!isEnabled()) return;
    for (const ContactPoint& p : c.points) trace("Y: " + numberToText(roundHalfUp(toPixelUnits(p.y))));
  });
}

}  // namespace dx
