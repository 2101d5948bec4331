#include "scripts/enemies/Design_725_725_FollowTarget.h"

#include "platform/script/actor.h"
#include "scripts/enemies/enemy_common.h"
#include "scripts/enemies/hero_sense.h"

namespace dx {

void Design_725_725_FollowTarget::init() {
  actor->setAnimation("Left");
  _Target = enemies::findHero(*this);
  _Leader = _Target.get();
  _CollideWithPlayer = false;
  // Without a hero there is nothing to follow: no region, no timers, and the enemy stays still.
  if (!_Target.get()) return;
  createDetectRegion();
  runPeriodically(
      300,
      [this] {
        if (!isEnabled()) return;
        _Distance = enemies::centreDistance(actor, _Target);
        _Paused = _Distance > _OuterRange;
      },
      actor);
  runPeriodically(
      100, [this] { steer(); }, actor);
}

}  // namespace dx
