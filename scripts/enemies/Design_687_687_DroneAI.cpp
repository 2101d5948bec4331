/*
 * Looks up the hero as both target and leader, then runs rangeCheck() and steer() on separate 200
 * ms timers; without a hero neither timer starts.
 */
#include "scripts/enemies/Design_687_687_DroneAI.h"

#include "platform/script/actor.h"
#include "scripts/enemies/enemy_common.h"
#include "scripts/enemies/hero_sense.h"

namespace dx {

void Design_687_687_DroneAI::init() {
  _Target = enemies::findHero(*this);
  _CollideWithPlayer = false;
  _Leader = enemies::findHero(*this);
  if (!_Target.get()) return;
  createDetectRegion();
  runPeriodically(
      200, [this] { rangeCheck(); }, actor);
  runPeriodically(
      200, [this] { steer(); }, actor);
}

// At exactly the inner or the outer range the drone keeps what it was doing.
void Design_687_687_DroneAI::rangeCheck() {
  if (!isEnabled()) return;
  // With _Stops off, each enabled tick clears the pause, so no range holds the drone, and
  // _Distance is not refreshed here.
  if (!_Stops) {
    _Paused = false;
    return;
  }
  _Distance = enemies::centreDistance(actor, _Target);
  if (_Distance < _InnerRange) _Paused = true;
  if (_Distance > _OuterRange)
    _Paused = true;
  else if (_InnerRange < _Distance && _Distance < _OuterRange)
    _Paused = false;
}

}  // namespace dx
