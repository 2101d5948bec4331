/*
 * Tracks the actor's height between updates to decide whether it is falling, and requests or
 * clears the fall animation accordingly. Standing on the ground refreshes the reference height
 * from which a fall is measured.
 */
#include "scripts/hero/Design_502_502_Falling.h"

#include <cmath>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/hero/hero_common.h"

namespace dx {

using game::actorFlag;

namespace {
constexpr double kFallThreshold = 3;  // pixels below the last standing height
}

Design_502_502_Falling::Design_502_502_Falling(Engine& engine) : ActorScript(engine) {
  event("_customEvent_CheckFalling", [this](const Args&) { checkFalling(); });
}

void Design_502_502_Falling::init() {
  addWhenUpdatedListener({}, [this](double, List) { fallStep(); });
}

void Design_502_502_Falling::checkFalling() {
  // A larger y is lower. With _GroundY at 100, moving down to 102 does not start a fall, 104 does,
  // and 105 continues it. The distance is absolute, so descending from a high jump counts while
  // still above the ground.
  const double y = actor->getY(true);
  if (y <= _OldY) {
    setAndNotify(_CanFall, false);
    return;
  }
  // Once falling, every step down keeps falling; the threshold only applies to starting.
  if (!_CanFall && std::abs(_GroundY - y) <= kFallThreshold) return;
  setAndNotify(_CanFall, true);
}

void Design_502_502_Falling::fallStep() {
  if (!isEnabled()) return;
  if (actorFlag(actor, game::av::kOnGround)) {
    hero::clearAnimationCategory(*this, _AnimationCategory);
    setAndNotify(_GroundY, actor->getY(true));
    return;
  }
  checkFalling();
  if (!_CanFall)
    hero::clearAnimationCategory(*this, _AnimationCategory);
  else
    hero::loopAnimation(*this, actorFlag(actor, game::av::kFacingRight) ? _FallRightAnimation : _FallLeftAnimation,
                        _AnimationCategory);
  // Stored last, because checkFalling needs the previous height to compare with.
  setAndNotify(_OldY, actor->getY(true));
}

}  // namespace dx
