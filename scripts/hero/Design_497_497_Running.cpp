/*
 * Borrows Walking's acceleration and speed limit while the run control is held: it saves them
 * through message blocks, overwrites them, and writes the saved pair back on release. _KeyReleased
 * is false while a saved pair waits to be restored. Between press and release, updates choose an
 * animation and count the steps spent at mid run speed or above until the maximum is granted.
 */
#include "scripts/hero/Design_497_497_Running.h"

#include <cmath>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"
#include "scripts/hero/hero_common.h"

namespace dx {

using game::actorFlag;

Design_497_497_Running::Design_497_497_Running(Engine& engine) : ActorScript(engine) {
  event("_customEvent_SetAnimation", [this](const Args&) { chooseAnimation(); });
}

void Design_497_497_Running::init() {
  setAndNotify(_KeyReleased, true);
  addWhenUpdatedListener({}, [this](double, List) { runStep(); });
}

void Design_497_497_Running::setRunning(bool running) { actor->setActorValue(game::av::kIsRunning, running); }

void Design_497_497_Running::walkingBlock(const char* block, double value) {
  say(game::bh::kWalking, block, {Value(value)});
}

void Design_497_497_Running::runStep() {
  if (!isEnabled() || _PreventRunning) return;
  const bool run = isKeyDown(_RunKey);
  const bool direction = isKeyDown(_RightKey) || isKeyDown(_LeftKey);
  // Taken once per hold: with _KeyReleased false the raised values cannot be saved over the old
  // ones. A press in the air waits for the ground before the limits change.
  if (run && _KeyReleased && actorFlag(actor, game::av::kOnGround)) {
    setRunning(true);
    setAndNotify(_KeyReleased, false);
    // Walking must answer with numbers; anything else ends this step with a logged error.
    setAndNotify(_OldAccel, say(game::bh::kWalking, "_customBlock_GetWalkAccel").number());
    setAndNotify(_OldMaxSpeed, say(game::bh::kWalking, "_customBlock_GetMaxWalkSpeed").number());
    walkingBlock("_customBlock_WalkAccel", _Acceleration);
    walkingBlock("_customBlock_MaxWalkSpeed", _MidRunSpeed);
    return;
  }
  // The step count is reset here and not when only the direction is let go, so time gathered at
  // speed lasts for the whole hold.
  if (!_KeyReleased && !run) {
    setRunning(false);
    hero::clearAnimationCategory(*this, _AnimationCategory);
    setAndNotify(_AtFullSpeed, false);
    setAndNotify(_KeyReleased, true);
    setAndNotify(_ElapsedTime, 0);
    walkingBlock("_customBlock_WalkAccel", _OldAccel);
    walkingBlock("_customBlock_MaxWalkSpeed", _OldMaxSpeed);
  }
  // Walking keeps the raised limits here, because the run control may still be held; only the
  // running state and its animation category are dropped.
  if (!direction) {
    setRunning(false);
    hero::clearAnimationCategory(*this, _AnimationCategory);
    setAndNotify(_AtFullSpeed, false);
    return;
  }
  if (run) setRunning(true);
  if (!actorFlag(actor, game::av::kIsRunning)) return;
  chooseAnimation();
  const double speed = std::abs(actor->getXVelocity());
  // Below the maximum the flag falls, but the count stays. Once the time is reached, a step at mid
  // run speed or above therefore sets the flag and sends the limit again.
  if (speed < _MaxRunSpeed) setAndNotify(_AtFullSpeed, false);
  if (speed < _MidRunSpeed) return;
  _ElapsedTime += 1.0;  // counted steps need not follow one another
  // Converts seconds to steps: 0.4 s with a 10 ms step gives 0.4 * 1000 / 10 = 40 counted steps.
  if (_ElapsedTime >= _TimeToMaxSpeed * 1000 / getStepSize() && !_AtFullSpeed) {
    setAndNotify(_AtFullSpeed, true);
    walkingBlock("_customBlock_MaxWalkSpeed", _MaxRunSpeed);
  }
}

// Also runs from the event, outside runStep, so it checks direction and ground for itself.
void Design_497_497_Running::chooseAnimation() {
  const bool right = isKeyDown(_RightKey), left = isKeyDown(_LeftKey);
  if (!right && !left) return;
  if (!actorFlag(actor, game::av::kOnGround)) return;
  const double vx = actor->getXVelocity();
  std::string animation;
  // The slip needs the held direction to match the facing while the actor still moves the other
  // way, such as facing right at -5. It takes precedence over the full run animation.
  if (actorFlag(actor, game::av::kFacingRight))
    animation = right && vx <= -1 && _CanSlide ? _SlipRightAnimation
                : _AtFullSpeed                 ? _FullRunRightAnimation
                                               : _RunRightAnimation;
  else
    animation = left && vx >= 1 && _CanSlide ? _SlipLeftAnimation
                : _AtFullSpeed               ? _FullRunLeftAnimation
                                             : _RunLeftAnimation;
  // Requests always name "Running"; only the clears follow "Animation Category".
  hero::loopAnimation(*this, animation, "Running");
}

}  // namespace dx
