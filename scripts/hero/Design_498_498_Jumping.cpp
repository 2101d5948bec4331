#include "scripts/hero/Design_498_498_Jumping.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"
#include "scripts/hero/hero_common.h"

namespace dx {

using game::actorFlag;

Design_498_498_Jumping::Design_498_498_Jumping(Engine& engine) : ActorScript(engine) {
  event(game::ev::kLadder, [this](const Args&) {
    if (!_Mobile) setAndNotify(_Ladder, true);
  });
}

void Design_498_498_Jumping::init() {
  setAndNotify(_Mobile, game::isMobileNonZero(*this));
  if (_Mobile) runLater(200, [this] { disableThisBehavior(); }, actor);
  setAndNotify(_JumpKey, "Jump");
  addWhenUpdatedListener({}, [this](double, List) { jumpStep(); });
}

bool Design_498_498_Jumping::onGround() const { return actorFlag(actor, game::av::kOnGround); }

// A landing (or a ladder) ends the jump and re-arms it once the control has been let go.
void Design_498_498_Jumping::land() {
  actor->setActorValue(game::av::kIsJumping, false);
  hero::clearAnimationCategory(*this, _AnimationCategory);
  if (_KeyReleased) setAndNotify(_CanJump, true);
}

void Design_498_498_Jumping::jumpStep() {
  if (!isEnabled() || _Mobile) return;
  if (_Ladder) {
    setAndNotify(_Ladder, false);
    land();
    return;
  }
  const double y = actor->getY(true);
  const bool rising = y < _oldY;
  if (onGround()) land();

  if (isKeyPressed(_JumpKey) && !onGround()) {
    // Jump buffer: a press that is still in the air 150 ms later is dropped.
    runLater(150, [this] {
      if (actor->isAlive() && !onGround()) setAndNotify(_KeyReleased, false);
    }, actor);
  }
  const bool held = isKeyDown(_JumpKey);
  if (!_KeyReleased && !held) {
    setAndNotify(_KeyReleased, true);
    if (actorFlag(actor, game::av::kIsJumping) && rising) actor->setYVelocity(actor->getYVelocity() * _JumpingSlowdown);
  }
  if (held && _CanJump && _KeyReleased && onGround()) {
    game::playEffect(*this, _JumpSound);
    setAndNotify(_ElapsedJumpTime, 0);
    actor->setYVelocity(-_JumpForce);
    setAndNotify(_CanJump, false);
    setAndNotify(_KeyReleased, false);
    runLater(75, [this] {
      if (actor->isAlive()) actor->setActorValue(game::av::kIsJumping, true);
    }, actor);
    return;  // the take-off step keeps the old height, so the next step still counts as rising
  }
  if (actorFlag(actor, game::av::kIsJumping)) {
    setAndNotify(_ElapsedJumpTime, _ElapsedJumpTime + 1);
    if (rising) hero::loopAnimation(*this, actorFlag(actor, game::av::kFacingRight) ? _JumpRightAnimation : _JumpLeftAnimation,
                                    _AnimationCategory);
    const double window = _MaxJumpTime * 1000 / getStepSize();
    if (_ElapsedJumpTime <= window && held && !_KeyReleased && rising) actor->setYVelocity(-_JumpForce);
  }
  setAndNotify(_oldY, y);
}

}  // namespace dx
