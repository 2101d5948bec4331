#include "scripts/hero/Design_507_507_GroundPound.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/hero/hero_common.h"

namespace dx {

using game::actorFlag;

void Design_507_507_GroundPound::init() {
  addWhenUpdatedListener({}, [this](double, List) { poundStep(); });
}

void Design_507_507_GroundPound::poundStep() {
  if (!isEnabled()) return;
  const bool onGround = actorFlag(actor, game::av::kOnGround);
  if (actorFlag(actor, game::av::kIsJumping) && !onGround) {
    airborneJumpStep();
    return;
  }
  if (actorFlag(actor, game::av::kIsGroundPounding) && onGround) startShakingScreen(0.01, 0.2);
  actor->setActorValue(game::av::kIsGroundPounding, false);
  hero::clearAnimationCategory(*this, _AnimationCategory);
  // Keep "Old X" current outside jumps too: a pound in the first airborne step of a jump
  // must freeze the hero where it is, not where the previous jump (or x = 0) left it.
  setAndNotify(_OldX, actor->getX(true));
}

void Design_507_507_GroundPound::airborneJumpStep() {
  if (isKeyPressed(_GroundPoundKey)) {
    if (_DownKeyRequired && !isKeyDown(_DownKey)) return;
    actor->setActorValue(game::av::kIsGroundPounding, true);
    actor->applyImpulse(0, 1, _Force);
  }
  if (actorFlag(actor, game::av::kIsGroundPounding)) {
    actor->setXVelocity(0);
    // Moving with the speed reset stops the fall as well; the pound only freezes x, so the
    // vertical speed (gravity and the impulse) is handed back.
    const double vy = actor->getYVelocity();
    actor->setX(_OldX, true, true);
    actor->setYVelocity(vy);
    hero::loopAnimation(*this, actorFlag(actor, game::av::kFacingRight) ? _PoundRightAnimation : _PoundLeftAnimation,
                        _AnimationCategory);
  }
  setAndNotify(_OldX, actor->getX(true));
}

}  // namespace dx
