/*
 * The health event, hooked up in the constructor, runs burst(), which swaps the actor for
 * particles pushed in random directions.
 */
#include "scripts/enemies/Design_682_682_ExplodeOnDepletedHealth.h"

#include <cmath>
#include <numbers>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"

namespace dx {

namespace {
constexpr int kBurstSound = 727;
constexpr double kPush = 0.8;
}  // namespace

Design_682_682_ExplodeOnDepletedHealth::Design_682_682_ExplodeOnDepletedHealth(Engine& engine) : ActorScript(engine) {
  event(game::ev::kHealthDepleted, [this](const Args&) { burst(); });
}

void Design_682_682_ExplodeOnDepletedHealth::burst() {
  if (actor->isAlive()) {
    // The centre is read before the actor is recycled, as the particles are placed by it
    // afterwards.
    const double cx = actor->getXCenter(), cy = actor->getYCenter();
    recycleActor(actor);
    // A count of 8.7 gives 8 particles; below 1 gives none.
    const double n = std::floor(particleCount);
    for (int i = 0; i < n; ++i) {
      ActorRef p = createRecycledActor(particleType, cx - 2, cy - 2, MIDDLE);
      p->setX(cx - 0.5 * p->getWidth());
      p->setY(cy - 0.5 * p->getHeight());
      p->setAngle(randomInt(0, 360) * kRadiansPerDegree);
      // Cosine and sine make a direction of length 1, so kPush alone sets the strength.
      setAndNotify(xDirection, std::cos(p->getAngle()));
      setAndNotify(yDirection, std::sin(p->getAngle()));
      p->applyImpulse(xDirection, yDirection, kPush);
      p->applyTorque((randomFloat() * 0.06 - 0.03) * std::numbers::pi / 180);
    }
  }
  // Outside the isAlive() test: the sound plays even when no particles are made.
  playSound(getSound(kBurstSound));
}

}  // namespace dx
