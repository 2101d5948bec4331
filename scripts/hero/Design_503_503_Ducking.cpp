/*
 * Copies the state of the duck control to the actor value on each enabled update, then requests
 * the animation for the current facing or clears its category. No press is remembered, so a change
 * of facing while ducking takes effect at the next update.
 */
#include "scripts/hero/Design_503_503_Ducking.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/hero/hero_common.h"

namespace dx {

void Design_503_503_Ducking::init() {
  addWhenUpdatedListener({}, [this](double, List) { duckStep(); });
}

void Design_503_503_Ducking::duckStep() {
  if (!isEnabled()) return;
  const bool ducking = isKeyDown(_DuckKey);
  actor->setActorValue(game::av::kIsDucking, ducking);
  if (ducking)
    hero::loopAnimation(*this,
                        game::actorFlag(actor, game::av::kFacingRight) ? _DuckRightAnimation : _DuckLeftAnimation,
                        _AnimationCategory);
  else
    hero::clearAnimationCategory(*this, _AnimationCategory);
}

}  // namespace dx
