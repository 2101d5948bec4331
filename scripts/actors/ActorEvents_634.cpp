#include "scripts/actors/ActorEvents_634.h"

#include <cmath>

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/actors/pause_hiding.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

constexpr int kDroplet = 1006;

// How a splash looks on each build: droplets per contact, how far above the surface they
// start, and how fast they leave it.
struct Splash {
  int droplets;
  int lowest, highest;
  int slowest, fastest;
};
constexpr Splash kDesktopSplash = {2, -1, 55, 10, 30};
constexpr Splash kTouchSplash = {1, -1, 15, 9, 20};

}  // namespace

void ActorEvents_634::init() {
  addPauseHiding(*this, _Ammo, false);
  addCollisionListener(actor, [this](Collision&) {
    if (isEnabled()) splash();
  });
}

void ActorEvents_634::splash() {
  const Splash& s = game::isMobileTrue(*this) ? kTouchSplash : kDesktopSplash;
  for (int i = 0; i < s.droplets; ++i) {
    const double w = actor->getWidth();
    const double x = actor->getXCenter() + randomInt(std::floor(-w / 2), std::floor(w / 2));
    const double y = actor->getY() - randomInt(s.lowest, s.highest);
    createRecycledActor(getActorType(kDroplet), x, y, FRONT);
    // Straight up: y grows downwards.
    getLastCreatedActor()->setVelocity(-90, randomInt(s.slowest, s.fastest));
  }
}

}  // namespace dx
