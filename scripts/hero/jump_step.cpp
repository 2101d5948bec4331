/*
 * Runs a jump whose height depends on how long it is held. Landing comes first, then the buffer
 * and the release, then the take-off or the hold window, so a flag changed early in a step is seen
 * by the checks after it. keyReleased and canJump must both be true for a take-off, which keeps
 * one long press from bouncing.
 */
#include "scripts/hero/jump_step.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"
#include "scripts/hero/hero_common.h"

namespace dx::hero {

using game::actorFlag;

namespace {
bool onGround(ActorScript& self) { return actorFlag(self.actor, game::av::kOnGround); }
}  // namespace

void land(ActorScript& self, JumpState& s) {
  self.actor->setActorValue(game::av::kIsJumping, false);
  clearAnimationCategory(self, s.animationCategory);
  // A landing with the jump still held leaves canJump false; the first grounded step after the
  // release re-arms it.
  if (s.keyReleased) self.setAndNotify(s.canJump, true);
}

void jumpStep(ActorScript& self, JumpState& s, const JumpInput& in) {
  const ActorRef& actor = self.actor;
  const double y = actor->getY(true);
  const bool rising = y < s.oldY;
  if (onGround(self)) land(self, s);

  if (in.buffer && !onGround(self)) {
    // Jump buffer: a press that is still in the air 150 ms later is dropped.
    self.runLater(
        150,
        [&self, &s] {
          if (self.actor->isAlive() && !onGround(self)) self.setAndNotify(s.keyReleased, false);
        },
        actor);
  }
  if (!s.keyReleased && !in.held) {
    self.setAndNotify(s.keyReleased, true);
    // Upward velocity is negative: a jumpingSlowdown of 0.5 turns -40 into -20.
    if (actorFlag(actor, game::av::kIsJumping) && rising)
      actor->setYVelocity(actor->getYVelocity() * s.jumpingSlowdown);
  }
  if (in.held && s.canJump && s.keyReleased && onGround(self)) {
    game::playEffect(self, s.jumpSound);
    self.setAndNotify(s.elapsedJumpTime, 0);
    actor->setYVelocity(-s.jumpForce);
    self.setAndNotify(s.canJump, false);
    self.setAndNotify(s.keyReleased, false);
    // Raised at once, the flag would be cleared by land in a following step that still finds the
    // hero grounded.
    self.runLater(
        75,
        [&self] {
          if (self.actor->isAlive()) self.actor->setActorValue(game::av::kIsJumping, true);
        },
        actor);
    return;  // the take-off step keeps the old height, so the next step still counts as rising
  }
  if (actorFlag(actor, game::av::kIsJumping)) {
    self.setAndNotify(s.elapsedJumpTime, s.elapsedJumpTime + 1);
    if (rising)
      loopAnimation(self, actorFlag(actor, game::av::kFacingRight) ? s.jumpRightAnimation : s.jumpLeftAnimation,
                    s.animationCategory);
    // The limit counts steps: maxJumpTime 0.2 with step size 10 gives 20.
    const double window = s.maxJumpTime * 1000 / self.getStepSize();
    if (s.elapsedJumpTime <= window && in.held && !s.keyReleased && rising) actor->setYVelocity(-s.jumpForce);
  }
  self.setAndNotify(s.oldY, y);
}

}  // namespace dx::hero
