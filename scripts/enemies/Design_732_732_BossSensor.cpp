/*
 * A 300 ms timer measures the distance to the hero and sets _InRange, whose listener announces the
 * approach; a separate killed listener announces the death.
 */
#include "scripts/enemies/Design_732_732_BossSensor.h"

#include "platform/script/actor.h"
#include "scripts/enemies/enemy_common.h"
#include "scripts/enemies/hero_sense.h"

namespace dx {

void Design_732_732_BossSensor::init() {
  if (ActorRef hero = enemies::findHero(*this)) setAndNotify(_Target, hero);
  setAndNotify(_InRange, false);
  runPeriodically(
      300,
      [this] {
        if (!isEnabled() || !_Target.get()) return;
        setAndNotify(_Distance, enemies::centreDistance(actor, _Target));
        // With the default range of 700, a distance of 650 sets the flag; later ticks find it set
        // and leave it alone.
        if (_SensorRange > _Distance && !_InRange) setAndNotify(_InRange, true);
      },
      actor);
  onChange(_InRange, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) announce("_customEvent_BossRange");
  });
  addWhenKilledListener(actor, [this] {
    if (isEnabled()) announce("_customEvent_BossDeath");
  });
}

void Design_732_732_BossSensor::announce(const std::string& event) {
  shoutToScene(event);
  shout(event);
}

}  // namespace dx
