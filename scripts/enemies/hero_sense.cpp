/*
 * Measures how far the hero is and turns that into a range flag with a periodic check, while the
 * aim point comes from the published position and needs no hero actor.
 */
#include "scripts/enemies/hero_sense.h"

#include <cmath>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"

namespace dx::enemies {

double centreDistance(const ActorRef& a, const ActorRef& b) {
  const double dx = a->getXCenter() - b->getXCenter();
  const double dy = a->getYCenter() - b->getYCenter();
  return std::sqrt(dx * dx + dy * dy);
}

AimPoint heroAimPoint(const Script& self) {
  return {self.asNumber(self.getGameAttribute(game::ga::kPlayerX)),
          self.asNumber(self.getGameAttribute(game::ga::kPlayerY)) + 25};
}

void watchRange(ActorScript& self, double ms, Attr<ActorRef>& hero, Attr<double>& distance, Attr<bool>& ranger,
                Attr<double>& range) {
  ActorScript* s = &self;
  // The timer outlives this call, so it holds references to the caller's own attributes, which
  // must live as long as it runs.
  self.runPeriodically(
      ms,
      [s, &hero, &distance, &ranger, &range] {
        if (!s->isEnabled() || !hero.get()) return;
        distance = centreDistance(s->actor.get(), hero.get());
        // With a range of 200, distance 180 sets the flag, 220 clears it and 200 leaves it.
        if (range > distance) {
          if (!ranger) s->setAndNotify(ranger, true);
        } else if (range < distance) {
          if (ranger) s->setAndNotify(ranger, false);
        }
      },
      self.actor);
}

}  // namespace dx::enemies
