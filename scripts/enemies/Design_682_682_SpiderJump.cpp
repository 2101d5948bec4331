#include "scripts/enemies/Design_682_682_SpiderJump.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"
#include "scripts/enemies/enemy_common.h"
#include "scripts/enemies/hero_sense.h"

namespace dx {

namespace {
constexpr int kHissSound = 1128, kBiteSound = 1145;
constexpr double kHardDelay = 0.2, kHardRange = 40;
constexpr double kRiseSpeed = -30, kSinkSpeed = 10;
constexpr double kRiseMs = 200, kSinkMs = 600;
// Where a strike puts the spider: its top-left corner this far from the hero's centre.
constexpr double kHoldX = 40, kHoldY = 50;
}  // namespace

void Design_682_682_SpiderJump::init() {
  if (!game::gameFlag(*this, game::ga::kDifficultyEasy)) {
    setAndNotify(_AttackDelay, kHardDelay);
    setAndNotify(_AttackRange, kHardRange);
  }
  if (ActorRef hero = enemies::findHero(*this)) setAndNotify(_TargetActor, hero);
  runPeriodically(
      200, [this] { distanceTick(); }, actor);
  runPeriodically(
      500, [this] { hopTick(); }, actor);
  onChange(_Jump, [this](const Value& v) {
    if (isTrue(v)) jumpStart();
  });
  onChange(_Jump, [this](const Value& v) {
    if (!isTrue(v)) jumpEnd();
  });
}

// Each tick that finds the hero in range hisses and plans one more strike.
void Design_682_682_SpiderJump::distanceTick() {
  if (!isEnabled() || !_TargetActor.get()) return;
  setAndNotify(_Distance, enemies::centreDistance(actor, _TargetActor));
  if (_AttackRange > _Distance) {
    playSound(getSound(kHissSound));
    runLater(
        _AttackDelay * 1000, [this] { strike(); }, actor);
  }
}

void Design_682_682_SpiderJump::hopTick() {
  if (!isEnabled() || _Attack) return;
  setAndNotify(_Random, randomInt(1, 4));
  if (_Random == 1) setAndNotify(_Jump, true);
}

// A hop changes only the height: the walker goes on steering it sideways.
void Design_682_682_SpiderJump::jumpStart() {
  if (!isEnabled() || _Attack) return;
  const Value facing = actor->getActorValue(game::av::kFacingRight);
  if (isTrue(facing)) {
    actor->setAnimation("Jump_R");
    actor->setYVelocity(kRiseSpeed);
  } else if (facing.isNull() || isStrictFalse(facing)) {
    actor->setAnimation("Jump_L");
    actor->setYVelocity(kRiseSpeed);
  }
  runLater(
      kRiseMs,
      [this] {
        actor->setYVelocity(kSinkSpeed);
        runLater(
            kSinkMs, [this] { setAndNotify(_Jump, false); }, actor);
      },
      actor);
}

void Design_682_682_SpiderJump::jumpEnd() {
  if (!isEnabled() || _Attack) return;
  actor->setAnimation(game::actorFlag(actor, game::av::kFacingRight) ? "Right" : "Left");
}

// A strike still pending when the game pauses is dropped: a paused spider does not leap.
void Design_682_682_SpiderJump::strike() {
  if (!isEnabled() || !(_AttackRange > _Distance)) return;
  setAndNotify(_Attack, true);
  actor->setIgnoreGravity(true);
  actor->setAnimation("Attack");
  actor->setX(_TargetActor->getXCenter() - kHoldX, true, true);
  actor->setY(_TargetActor->getYCenter() - kHoldY, true, true);
  shout("_customEvent_Attack");
  _TargetActor->shout(game::ev::kSpiderAttack);
  game::playEffect(*this, getSound(kHissSound));
  game::playEffect(*this, getSound(kBiteSound));
}

}  // namespace dx
