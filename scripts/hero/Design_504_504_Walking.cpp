/*
 * Drives the desktop hero from the controls and holds the walking acceleration and speed limit,
 * which other behaviours read and change through its blocks. walkStep turns controls into facing,
 * stance, pushes and animation requests. Ladder contact passes through two flags: a collision
 * raises _ActorHit, copyHit moves it to _ActorWasHit, and listeners on that attribute climb or
 * give gravity back. While _ActorWasHit is set, walkStep does nothing. On mobile the movement
 * handlers return early and the behaviour is disabled after 200 ms.
 */
#include "scripts/hero/Design_504_504_Walking.h"

#include <cmath>

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/hero/hero_common.h"

namespace dx {

using game::actorFlag;
using game::argument;

namespace {
constexpr int kLadderGroup = 31;
}

Design_504_504_Walking::Design_504_504_Walking(Engine& engine) : ActorScript(engine) {
  event(game::ev::kSpiderAttack, [this](const Args&) { spiderAttack(); });
  block("_customBlock_AtMaxWalkingSpeed", [this](const Args&) { return Value(atMaxWalkingSpeed()); });
  block("_customBlock_WalkAccel", [this](const Args& a) {
    setAndNotify(_Acceleration, asNumber(argument(a, 0)));
    return Value();
  });
  block("_customBlock_GetWalkAccel", [this](const Args&) { return Value(_Acceleration.get()); });
  block("_customBlock_MaxWalkSpeed", [this](const Args& a) {
    setAndNotify(_MaxWalkingSpeed, asNumber(argument(a, 0)));
    return Value();
  });
  block("_customBlock_GetMaxWalkSpeed", [this](const Args&) { return Value(_MaxWalkingSpeed.get()); });
  block("_customBlock_PreventWalk", [this](const Args& a) {
    setAndNotify(_PreventWalking, isTrue(argument(a, 0)));
    return Value();
  });
  block("_customBlock_LimitSpeed", [this](const Args& a) {
    setAndNotify(_LimitSpeed, isTrue(argument(a, 0)));
    return Value();
  });
  // Scales an over-speed once rather than clamping it: with limit 20 and factor 0.9, 22 becomes
  // 19.8, while 20 is left alone.
  block("_customBlock_SlowToMax", [this](const Args& a) {
    const double vx = actor->getXVelocity();
    if (std::abs(vx) > _MaxWalkingSpeed) actor->setXVelocity(vx * asNumber(argument(a, 0)));
    return Value();
  });
}

void Design_504_504_Walking::init() {
  setAndNotify(_Mobile, game::isMobileTrue(*this));
  if (_Mobile)
    runLater(
        200, [this] { disableThisBehavior(); }, actor);
  if (!_Mobile) {
    actor->setActorValue(game::av::kFacingRight, true);
    setAndNotify(_DuckKey, "Duck");
    setAndNotify(_MoveLeftKey, "Left");
    setAndNotify(_MoveRightKey, "Right");
    setAndNotify(_FireKey, "Fire");
  }
  addWhenUpdatedListener({}, [this](double, List) { walkStep(); });
  addCollisionListener(actor, [this](Collision& c) { climbContact(c); });
  addWhenUpdatedListener({}, [this](double, List) { copyHit(); });
  // Both listeners hear the same attribute: climb acts on true, releaseLadder on false.
  onChange(_ActorWasHit, [this](const Value& v) { climb(v); });
  onChange(_ActorWasHit, [this](const Value& v) { releaseLadder(v); });
}

bool Design_504_504_Walking::facingRight() const { return actorFlag(actor, game::av::kFacingRight); }

// A request may be refused by the animation manager, for instance while a higher category is
// current.
void Design_504_504_Walking::request(const std::string& animation) {
  hero::loopAnimation(*this, animation, _AnimationCategory);
}

void Design_504_504_Walking::stopHorizontally() { actor->setXVelocity(actor->getXVelocity() * 0); }

void Design_504_504_Walking::walkStep() {
  // Nothing in this class clears _SpiderAttack, so one attack ends walking for good.
  if (!active() || _ActorWasHit || _SpiderAttack) return;
  const List statuses = _DisableStatuses.get();
  if (statuses)
    for (const Value& name : *statuses)
      if (actorFlag(actor, toText(name))) return;
  if (_PreventWalking) return;

  const bool right = isKeyDown(_MoveRightKey), left = isKeyDown(_MoveLeftKey);
  const bool fire = isKeyDown(_FireKey), duck = isKeyDown(_DuckKey);
  // The gun's "RELOAD" is tested strictly: never written, it blocks every stance.
  const Value reload = actor->getActorValue(game::av::kReload);
  // These are not opposites: a value that is neither strictly true nor strictly false makes both
  // false, and then only the turning below still works.
  const bool notReloading = isStrictFalse(reload), reloading = isStrictTrue(reload);
  const bool onGround = actorFlag(actor, game::av::kOnGround);

  if (!right && !left && !fire && !duck && notReloading) {
    actor->setActorValue(game::av::kDuck, false);
    if (onGround) request(facingRight() ? _IdleRightAnimation : _IdleLeftAnimation);
  }
  // Holding both directions matches neither pass, so opposite controls cancel out.
  for (const int direction : {1, -1}) {
    const bool towards = direction > 0 ? right && !left : left && !right;
    if (!towards || duck || !notReloading) continue;
    // Facing must be set before the speed question below, which measures speed in the facing
    // direction.
    actor->setActorValue(game::av::kFacingRight, direction > 0);
    actor->setActorValue(game::av::kDuck, false);
    if (onGround) request(direction > 0 ? _WalkRightAnimation : _WalkLeftAnimation);
    // Leaving the whole step loses nothing: facing is already set, and the later stances need no
    // direction, a duck or a reload.
    if (say(game::bh::kWalking, "_customBlock_AtMaxWalkingSpeed").boolean()) return;
    actor->push(direction, 0, _Acceleration);
  }
  // Turning ignores ducking and reloading.
  if (right && !left)
    actor->setActorValue(game::av::kFacingRight, true);
  else if (left && !right)
    actor->setActorValue(game::av::kFacingRight, false);

  // Firing has a stance of its own only when standing; with a direction held, the walk above goes
  // on.
  if (!right && !left && fire && !duck && notReloading) {
    actor->setActorValue(game::av::kDuck, false);
    stopHorizontally();
    if (onGround) request(facingRight() ? _FireRightAnimation : _FireLeftAnimation);
  }
  if (duck && notReloading) {
    actor->setActorValue(game::av::kDuck, true);
    stopHorizontally();
    if (onGround) request(facingRight() ? _DuckRightAnimation : _DuckLeftAnimation);
  }
  // A reload stops the hero only on the ground; in the air the horizontal speed is kept.
  if (reloading && onGround) {
    stopHorizontally();
    request(_ReloadAnimation);
  }
}

// With limit 20 and facing right, 20 answers true, but 19 and -30 answer false, so the hero can
// still push against a backward slide. With _LimitSpeed set, asking also cuts the speed to the
// limit.
bool Design_504_504_Walking::atMaxWalkingSpeed() {
  const double vx = actor->getXVelocity();
  const double max = _MaxWalkingSpeed;
  // Only the speed in the facing direction counts.
  if (facingRight()) {
    if (vx < max) return false;
    if (_LimitSpeed) actor->setXVelocity(max);
    return true;
  }
  if (vx > -max) return false;
  if (_LimitSpeed) actor->setXVelocity(-max);
  return true;
}

// The other actor counts as a ladder if either its type or its group equals the ladder group. This
// only raises the flag; movement waits for copyHit.
void Design_504_504_Walking::climbContact(const Collision& c) {
  if (!active()) return;
  const Value ladders(getActorGroup(kLadderGroup));
  const ActorRef& other = c.otherActor;
  if (ladders == Value(other->getType()) || ladders == Value(other->getGroup())) setAndNotify(_ActorHit, true);
}

void Design_504_504_Walking::copyHit() {
  if (!active()) return;
  setAndNotify(_ActorWasHit, _ActorHit.get());
  // Cleared after the copy, so staying on the ladder needs a fresh contact before the next one.
  setAndNotify(_ActorHit, false);
}

void Design_504_504_Walking::climb(const Value& touching) {
  if (!active() || !isTrue(touching)) return;
  // Without this, gravity would work against the speeds set below; releaseLadder undoes it when
  // contact ends.
  actor->setIgnoreGravity(true);
  const bool left = isKeyDown("Left"), right = isKeyDown("Right");
  const bool up = isKeyDown("Climb"), down = isKeyDown("Duck");
  // Each held control sets its speeds in turn, so the last one listed wins.
  if (!left && !right && !up && !down) {
    request("Climb Idle");
    actor->setXVelocity(0);
    actor->setYVelocity(-0.8);
  }
  // Sideways movement also sets a slight upward speed, since negative y is up. Left and up
  // together give x -6 and y -11, because the later branch replaces only y.
  if (left) {
    request("Climb Idle");
    actor->setXVelocity(-6);
    actor->setYVelocity(-1);
  }
  if (right) {
    request("Climb Idle");
    actor->setXVelocity(6);
    actor->setYVelocity(-1);
  }
  if (up) {
    request("Climb");
    actor->setYVelocity(-11);
  }
  // Tested last, so down beats up when both are held: y ends at 11.
  if (down) {
    request("Climb");
    actor->setYVelocity(11);
  }
}

// Gravity returns on a false notification, even if walking itself is prevented at the time.
void Design_504_504_Walking::releaseLadder(const Value& touching) {
  if (!active() || isTrue(touching)) return;
  actor->setIgnoreGravity(false);
}

void Design_504_504_Walking::spiderAttack() {
  if (_Mobile) return;
  // Set before the ground test, so an attack in the air also ends walking, though without the stop
  // and the death animation.
  setAndNotify(_SpiderAttack, true);
  if (!actorFlag(actor, game::av::kOnGround)) return;
  actor->setXVelocity(0);
  actor->setYVelocity(0);
  request(_DeathAnimation);
}

}  // namespace dx
