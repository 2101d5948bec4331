/*
 * Drives a zombie from one repeating timer: chase() stores the distance to the hero in _Distance
 * and turns it into an event, an animation, a velocity and a facing. For the two moving modes it
 * hands head() a pair of animations and a speed, and head() picks the side. The hero is looked up
 * once, in init(). Once the health-depleted event has cleared _Alive, chase() returns before doing
 * any of this.
 */
#include "scripts/enemies/Design_682_682_ZombieAI.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/enemies/enemy_common.h"
#include "scripts/enemies/hero_sense.h"

namespace dx {

namespace {
constexpr const char* kFollow = "_customEvent_Follow";
constexpr const char* kStatic = "_customEvent_Static";
constexpr double kLungeSpeed = 12;  // whatever the walking speed
}  // namespace

Design_682_682_ZombieAI::Design_682_682_ZombieAI(Engine& engine) : ActorScript(engine) {
  event(game::ev::kHealthDepleted, [this](const Args&) { setAndNotify(_Alive, false); });
}

void Design_682_682_ZombieAI::init() {
  actor->setAnimation("Left");
  actor->setActorValue(game::av::kFacingRight, false);
  if (ActorRef hero = enemies::findHero(*this)) setAndNotify(_TargetActor, hero);
  setAndNotify(_Health, _InitialHealth.get());
  runPeriodically(
      200, [this] { chase(); }, actor);
}

// At exactly either range no mode holds: the zombie goes on as it was and says nothing.
void Design_682_682_ZombieAI::chase() {
  if (!isEnabled() || !_Alive || !_TargetActor.get()) return;
  setAndNotify(_Distance, enemies::centreDistance(actor, _TargetActor));
  if (_Distance > _DetectRange) {
    shout(kStatic);
    actor->setAnimation("Idle_L");
    actor->setXVelocity(0);
    actor->setActorValue(game::av::kFacingRight, false);
  }
  // With the default ranges, a distance of 100 walks at 7 and a distance of 10 lunges at 12.
  if (_DetectRange > _Distance && _Distance > _AttackRange) {
    shout(kFollow);
    head({"Left", "Right", _WalkingSpeed});
  } else if (_Distance < _AttackRange) {
    shout(kStatic);
    head({"Attack_L", "Attack_R", kLungeSpeed});
  }
}

void Design_682_682_ZombieAI::head(const Move& move) {
  const double own = actor->getX(true), target = _TargetActor->getX(true);
  // With equal left edges neither branch runs, so animation, speed and facing stay as they were.
  if (target < own) {
    actor->setAnimation(move.left);
    actor->setXVelocity(-move.speed);
    actor->setActorValue(game::av::kFacingRight, false);
  } else if (target > own) {
    actor->setAnimation(move.right);
    actor->setXVelocity(move.speed);
    actor->setActorValue(game::av::kFacingRight, true);
  }
}

}  // namespace dx
