/*
 * Turns the joystick's angle and deflection into a direction code, then turns that code into
 * speed, stance and an animation request at each update. Ladders go through two flags: a contact
 * sets _ActorHit, copyHit() moves it into _ActorWasHit and clears it, and listeners on
 * _ActorWasHit climb or give gravity back. move() does nothing to the speed while _ActorWasHit is
 * true, so walking does not overwrite the climbing speeds. init() must set _Mobile before the rest
 * works, because active() and the event handlers test it.
 */
#include "scripts/hero/Design_682_682_WalkingMobile.h"

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/hero/hero_common.h"

namespace dx {

using game::actorFlag;

namespace {
constexpr int kWallGroup = 1;
constexpr int kLadderGroup = 31;
constexpr double kDeadZone = 0.2;
constexpr double kStickMargin = 50;

// The joystick's angle (0 right, clockwise) to a direction: every bound strict, so an angle
// on a boundary, or right at 0, leaves the direction as it was.
struct Sector {
  double from, to;
  int direction;
};
// Right takes two sectors because the angle wraps at 360: 350 falls between 315 and 360, 20
// between 0.1 and 45.
constexpr Sector kSectors[] = {
    {135, 225, Design_682_682_WalkingMobile::kLeft}, {315, 360, Design_682_682_WalkingMobile::kRight},
    {0.1, 45, Design_682_682_WalkingMobile::kRight}, {225, 315, Design_682_682_WalkingMobile::kUp},
    {45, 135, Design_682_682_WalkingMobile::kDown},
};

// On a ladder: the animation and the speeds for each direction (x unchanged where absent).
struct ClimbMove {
  const char* animation;
  bool setsX;
  double vx, vy;
};
// climb() uses the direction code as the index, so the rows must keep the order of Direction: kUp
// is 3 and takes the row with y speed -11. Negative y is upward.
constexpr ClimbMove kClimb[] = {
    {"Climb Idle", true, 0, -0.8}, {"Climb Idle", true, -6, -1}, {"Climb Idle", true, 6, -1},
    {"Climb", false, 0, -11},      {"Climb", false, 0, 11},
};
}  // namespace

Design_682_682_WalkingMobile::Design_682_682_WalkingMobile(Engine& engine) : ActorScript(engine) {
  event(game::ev::kFireOn, [this](const Args&) {
    if (_Mobile) setAndNotify(_Fire, true);
  });
  event(game::ev::kFireOff, [this](const Args&) {
    if (_Mobile) setAndNotify(_Fire, false);
  });
  event(game::ev::kSpiderAttack, [this](const Args&) { spiderAttack(); });
  event(game::ev::kHealthDepleted, [this](const Args&) { heroDied(); });
}

void Design_682_682_WalkingMobile::init() {
  setAndNotify(_Mobile, game::isMobileTrue(*this));
  // The listeners below are registered on the desktop too; with _Mobile false, active() keeps them
  // idle until the behavior is disabled 300 ms later.
  if (!game::isMobileTrue(*this))
    runLater(
        300, [this] { disableThisBehavior(); }, actor);
  if (_Mobile) putUpJoystick();
  setAndNotify(_Paused, false);
  addWhenUpdatedListener({}, [this](double, List) { readJoystick(); });
  addWhenUpdatedListener({}, [this](double, List) { move(); });
  addCollisionListener(actor, [this](Collision& c) { wallContact(c); });
  addCollisionListener(actor, [this](Collision& c) { climbContact(c); });
  addWhenUpdatedListener({}, [this](double, List) { copyHit(); });
  onChange(_ActorWasHit, [this](const Value& v) { climb(v); });
  onChange(_ActorWasHit, [this](const Value& v) { releaseLadder(v); });
}

// The joystick goes up whatever control scheme is chosen; only the mover asks "Joystick".
void Design_682_682_WalkingMobile::putUpJoystick() {
  setAndNotify(_Joystick, game::gameFlag(*this, game::ga::kJoystick));
  const double y = getScreenHeight() - kStickMargin;
  const double x = game::gameFlag(*this, game::ga::kJoystickLeft) ? kStickMargin : getScreenWidth() - kStickMargin;
  addJoystick(kStick, x, y, false);
  setJoystickImage(kStick, "outer-joystik", "inner-joystik");
  setGameAttribute(game::ga::kCreatedJoystick, true);
  actor->setActorValue(game::av::kFacingRight, true);
}

bool Design_682_682_WalkingMobile::facingRight() const { return actorFlag(actor, game::av::kFacingRight); }

void Design_682_682_WalkingMobile::request(const std::string& animation) {
  hero::loopAnimation(*this, animation, _AnimationCategory);
}

void Design_682_682_WalkingMobile::readJoystick() {
  if (!active()) return;
  // True asks for the deflection and false for the angle. A deflection below 0.2 counts as
  // centred, whatever the angle says.
  if (getJoystickDisDir(kStick, true) < kDeadZone) {
    setAndNotify(_direction, kCentred);
    return;
  }
  for (const Sector& s : kSectors) {
    const double angle = getJoystickDisDir(kStick, false);
    if (angle > s.from && angle < s.to) setAndNotify(_direction, s.direction);
  }
}

void Design_682_682_WalkingMobile::walk(bool right) {
  actor->setActorValue(game::av::kDuck, false);
  actor->setActorValue(game::av::kFacingRight, right);
  // A small push against the walk, felt in the next physics step.
  actor->pushInDirection(right ? 180 : 0, 1);
  // The deflection scales the speed: with _Speed at 20, a deflection of 0.5 gives 10 to the right
  // or -10 to the left.
  const double speed = getJoystickDisDir(kStick, true) * _Speed;
  actor->setXVelocity(right ? speed : -speed);
  request(right ? _WalkRightanimation : _WalkLeftanimation);
}

void Design_682_682_WalkingMobile::move() {
  if (!active()) return;
  // A wall met in the air stops the walking only until the hero stands again; left to a
  // wall contact on the ground, a hero that lands away from any wall could never walk again.
  if (_IsWall && actorFlag(actor, game::av::kOnGround)) setAndNotify(_IsWall, false);
  if (!_Joystick || _IsWall || _ActorWasHit || _SpiderAttack) return;
  const Value reload = actor->getActorValue(game::av::kReload);
  if (isStrictTrue(reload)) {
    if (actorFlag(actor, game::av::kOnGround)) {
      actor->setXVelocity(actor->getXVelocity() * 0);
      request(_ReloadAnimation);
    }
    return;
  }
  // Only a strict false lets the walking go on; a reload value that is neither strictly true nor
  // strictly false ends the step here without touching the speed.
  if (!isStrictFalse(reload)) return;
  switch (static_cast<int>(_direction.get())) {
    case kLeft:
      walk(false);
      break;
    case kRight:
      walk(true);
      break;
    case kUp:
      actor->setActorValue(game::av::kDuck, false);
      break;
    case kDown:
      actor->setActorValue(game::av::kDuck, true);
      // Each step keeps a fifth of the speed, so a hero at 20 slides on at 4, then 0.8, instead of
      // stopping dead.
      actor->setXVelocity(actor->getXVelocity() * 0.2);
      request(facingRight() ? _DuckRightanimation : _DuckLeftanimation);
      break;
    case kCentred:
      actor->setActorValue(game::av::kDuck, false);
      if (_Fire) {
        // Firing stops the hero at once, even in the air, where the fire animation is not
        // requested.
        actor->setXVelocity(actor->getXVelocity() * 0);
        if (actorFlag(actor, game::av::kOnGround)) request(facingRight() ? _FireRightAnimation : _FireLeftAnimation);
      } else {
        actor->setXVelocity(actor->getXVelocity() * 0.2);
        request(facingRight() ? _IdleRightanimation : _IdleLeftanimation);
      }
      break;
    default:
      break;
  }
}

// Touching a wall in the air stops the walking until the hero meets a wall on the ground.
void Design_682_682_WalkingMobile::wallContact(const Collision& c) {
  if (!active()) return;
  const Value walls(getActorGroup(kWallGroup));
  const ActorRef& other = c.otherActor;
  if (!other || (walls != Value(other->getType()) && walls != Value(other->getGroup()))) return;
  setAndNotify(_IsWall, !actorFlag(actor, game::av::kOnGround));
}

void Design_682_682_WalkingMobile::climbContact(const Collision& c) {
  if (!active()) return;
  const Value ladders(getActorGroup(kLadderGroup));
  const ActorRef& other = c.otherActor;
  if (other && (ladders == Value(other->getType()) || ladders == Value(other->getGroup())))
    setAndNotify(_ActorHit, true);
}

// Clearing _ActorHit after the copy makes each ladder contact last for one update: a new contact
// must set it again, or the next copy turns _ActorWasHit false and releaseLadder() restores
// gravity.
void Design_682_682_WalkingMobile::copyHit() {
  if (!active()) return;
  setAndNotify(_ActorWasHit, _ActorHit.get());
  setAndNotify(_ActorHit, false);
}

void Design_682_682_WalkingMobile::climb(const Value& touching) {
  if (!active() || !isTrue(touching)) return;
  // Gravity goes off before the range test, so the hero hangs on the ladder even with a code
  // outside 0 to 4; the test itself keeps the index inside the five rows of kClimb.
  actor->setIgnoreGravity(true);
  const int d = static_cast<int>(_direction.get());
  if (d < kCentred || d > kDown) return;
  const ClimbMove& m = kClimb[d];
  request(m.animation);
  if (m.setsX) actor->setXVelocity(m.vx);
  actor->setYVelocity(m.vy);
}

void Design_682_682_WalkingMobile::releaseLadder(const Value& touching) {
  if (!active() || isTrue(touching)) return;
  actor->setIgnoreGravity(false);
}

void Design_682_682_WalkingMobile::spiderAttack() {
  if (!_Mobile) return;
  // The flag stops the walking in move() from its next call on, in the air too; only a hero on the
  // ground is halted and shown the death animation.
  setAndNotify(_SpiderAttack, true);
  if (!actorFlag(actor, game::av::kOnGround)) return;
  actor->setXVelocity(0);
  actor->setYVelocity(0);
  request(_DeathAnimation);
}

void Design_682_682_WalkingMobile::heroDied() {
  if (!_Mobile) return;
  trace("healthDepleted: Walking_Mobile");
  removeJoystick(kStick);
  setGameAttribute(game::ga::kCreatedJoystick, false);
}

}  // namespace dx
