/*
 * Picks one factor per call and multiplies the horizontal speed by it, or leaves the braking to
 * Walking.
 */
#include "scripts/hero/Design_499_499_Slowdown.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/hero/hero_common.h"

namespace dx {

using game::actorFlag;

void Design_499_499_Slowdown::init() {
  setAndNotify(_LeftKey, "Left");
  setAndNotify(_RightKey, "Right");
  // Twice on purpose: the braking factors are tuned for two applications per step.
  addWhenUpdatedListener({}, [this](double, List) { slow(); });
  addWhenUpdatedListener({}, [this](double, List) { slow(); });
}

void Design_499_499_Slowdown::slow() {
  if (!isEnabled()) return;
  const bool ducking = actorFlag(actor, game::av::kIsDucking);
  const bool onGround = actorFlag(actor, game::av::kOnGround);
  double factor;
  // Ducking on the ground is tested first and so beats a held direction; in the air it brakes like
  // one.
  if (ducking && onGround) {
    factor = _DuckingSlowdown;
  } else if (isKeyDown(_RightKey) || isKeyDown(_LeftKey) || ducking) {
    if (onGround) {
      say(game::bh::kWalking, "_customBlock_SlowToMax", {Value(_MovingGroundSlowdown.get())});
      return;
    }
    factor = _MovingAirSlowdown;
  } else {
    factor = onGround ? _GroundSlowdown : _AirSlowdown;
  }
  // Applied by both listeners: from 10, with the ground factor 0.9, one step gives 10 * 0.9 * 0.9
  // = 8.1.
  actor->setXVelocity(actor->getXVelocity() * factor);
}

}  // namespace dx
