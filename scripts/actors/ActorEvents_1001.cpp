/*
 * Checks the flare's speed once, 100 ms after init, and lets the change of _IsMoving start the 200
 * ms timer that recycles it.
 */
#include "scripts/actors/ActorEvents_1001.h"

#include "platform/script/actor.h"
#include "scripts/actors/projectile_stops.h"

namespace dx {

void ActorEvents_1001::init() {
  runLater(
      100,
      [this] {
        // Only horizontal speed counts, so a flare moving straight up or down does not set the
        // flag.
        if (actor->getXVelocity() != 0) setAndNotify(_IsMoving, true);
      },
      actor);
  onChange(_IsMoving, [this](const Value& v) {
    if (isEnabled() && v.boolean())
      runLater(
          200, [this] { recycleActor(actor); }, actor);
  });
  addStopAtScenery(*this);
}

}  // namespace dx
