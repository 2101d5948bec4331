#include "scripts/enemies/Design_682_682_AnimalAI.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/presence_shout.h"
#include "scripts/common/values.h"
#include "scripts/enemies/enemy_common.h"

namespace dx {

namespace {
constexpr double kBand = 100;  // px above or below the hero's top edge, not included
constexpr double kRemovalMs = 2000;
}  // namespace

Design_682_682_AnimalAI::Design_682_682_AnimalAI(Engine& engine) : ActorScript(engine) {
  event(game::ev::kHealthDepleted, [this](const Args&) { _Healthy = false; });
}

void Design_682_682_AnimalAI::init() {
  _target = enemies::findHero(*this);
  actor->setActorValue(game::av::kFacingRight, false);
  runPeriodically(
      300,
      [this] {
        if (!isEnabled() || !_target.get()) return;
        const double ay = actor->getY(true), ty = _target->getY(true);
        _InRange = ty - kBand < ay && ay < ty + kBand;
      },
      actor);
  runPeriodically(
      200,
      [this] {
        if (isEnabled() && _InRange) slither();
      },
      actor);
  addPresenceShout(*this);
}

// Along x only: the y speed is the physics'.
void Design_682_682_AnimalAI::slither() {
  if (!_Healthy) {
    die();
    return;
  }
  if (!_target.get()) return;
  const double ax = actor->getX(true), tx = _target->getX(true);
  if (ax > tx) {
    actor->setActorValue(game::av::kFacingRight, false);
    actor->setXVelocity(-_SlitherSpeed);
    actor->setAnimation("left");
  } else if (tx > ax) {
    actor->setActorValue(game::av::kFacingRight, true);
    actor->setXVelocity(_SlitherSpeed);
    actor->setAnimation("right");
  }
}

// Every dying tick plans a removal; the first one ends the animal and the rest with it.
void Design_682_682_AnimalAI::die() {
  actor->setXVelocity(0);
  actor->setAnimation(game::actorFlag(actor, game::av::kFacingRight) ? "Death_R" : "Death_L");
  runLater(
      kRemovalMs, [this] { recycleActor(actor); }, actor);
}

}  // namespace dx
