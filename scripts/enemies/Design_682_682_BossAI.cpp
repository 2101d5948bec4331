#include "scripts/enemies/Design_682_682_BossAI.h"

#include <cmath>

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/enemies/enemy_common.h"

namespace dx {

namespace {

// The walks: the first letter is the facing, the second the way it moves.
struct Walk {
  const char* animation;
  double direction;  // times the walking speed
};
constexpr Walk kWalks[] = {{"LL", -1}, {"LR", 1}, {"RR", 1}, {"RL", -1}};

// The change of walk a facing tick plans, by the facing and the phase at that moment.
struct Switch {
  bool faceLeft, left;
  double extraSeconds;    // added to the roll
  const char* animation;  // the walk it starts
  bool nextLeft;
};
constexpr Switch kSwitches[] = {{true, true, 2, "LR", false},
                                {true, false, 0, "LL", true},
                                {false, true, 2, "RR", false},
                                {false, false, 0, "RL", true}};

// A side bump by the facing: the walk after a bump on the right, and after one on the left.
struct Bump {
  bool faceLeft;
  const char* fromRight;
  const char* fromLeft;
};
constexpr Bump kBumps[] = {{true, "LL", "LR"}, {false, "RL", "RR"}};

}  // namespace

void Design_682_682_BossAI::init() {
  if (ActorRef hero = enemies::findHero(*this)) setAndNotify(_Hero, hero);
  actor->setAnimation(_FaceLeft ? "LL" : "RR");
  runPeriodically(
      200,
      [this] {
        if (isEnabled()) setAndNotify(_Random, randomInt(1, 3));
      },
      actor);
  runPeriodically(
      100, [this] { facingTick(); }, actor);
  runPeriodically(
      200, [this] { speedTick(); }, actor);
  addCollisionListener(actor, [this](Collision& c) { collisionTurn(c); });
}

void Design_682_682_BossAI::facingTick() {
  if (!isEnabled() || !_Hero.get()) return;
  const double own = actor->getX(true), hero = _Hero->getX(true);
  if (hero < own)
    setAndNotify(_FaceLeft, true);
  else if (hero > own)
    setAndNotify(_FaceLeft, false);
  for (const Switch& s : kSwitches) {
    if (s.faceLeft != _FaceLeft || s.left != _Left) continue;
    // Runs however the facing has changed meanwhile, and while the boss is switched off.
    runLater((_Random + s.extraSeconds) * 1000,
             [this, s] {
               actor->setAnimation(s.animation);
               setAndNotify(_Left, s.nextLeft);
             },
             actor);
    return;
  }
}

// Another animation leaves the speed as it is.
void Design_682_682_BossAI::speedTick() {
  if (!isEnabled()) return;
  for (const Walk& w : kWalks) {
    if (actor->getAnimation() != w.animation) continue;
    actor->setXVelocity(w.direction * _WalkSpeed);
    return;
  }
}

// The bump changes neither the phase nor the facing; the speed follows at the next tick.
void Design_682_682_BossAI::collisionTurn(const Collision& c) {
  if (!isEnabled()) return;
  for (const Bump& b : kBumps) {
    if (b.faceLeft != _FaceLeft) continue;
    if (c.thisFromRight) actor->setAnimation(b.fromRight);
    if (c.thisFromLeft) actor->setAnimation(b.fromLeft);
    return;
  }
}

}  // namespace dx
