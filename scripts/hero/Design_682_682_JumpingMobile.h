// "Jumping_Mobile": the jump on a touch screen, held by the touch HUD's JUMP button, which
// the HUD reports with two events. The jump itself is the desktop one; off on the desktop.
#pragma once

#include <string>

#include "platform/script/script.h"
#include "scripts/hero/jump_step.h"

namespace dx {

class Design_682_682_JumpingMobile : public ActorScript {
 public:
  explicit Design_682_682_JumpingMobile(Engine& engine);
  void init() override;

  DX_ATTR(bool, _KeyReleased, "Key Released?", false);
  DX_ATTR(bool, _CanJump, "Can Jump?", false);
  DX_ATTR(std::string, _JumpKey, "Jump Key");
  DX_ATTR(double, _MaxJumpTime, "Max Jump Time", 0.075);
  DX_ATTR(std::string, _JumpRightAnimation, "Jump Right Animation");
  DX_ATTR(std::string, _JumpLeftAnimation, "Jump Left Animation");
  DX_ATTR(bool, _PreventJumping, "Prevent Jumping?", false);
  DX_ATTR(double, _ElapsedJumpTime, "Elapsed Jump Time", 0);
  DX_ATTR(double, _CurrentJumpTime, "Current Jump Time", 0);
  DX_ATTR(double, _oldY, "oldY", 0);
  DX_ATTR(double, _JumpingSlowdown, "Jumping Slowdown", 0.75);
  DX_ATTR(const Sound*, _JumpSound, "Jump Sound", nullptr);
  DX_ATTR(double, _JumpForce, "Jump Force", 35);
  DX_ATTR(std::string, _AnimationCategory, "Animation Category", "Jumping");
  DX_ATTR(bool, _Jump, "Jump", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(bool, _HeroAlive, "Hero Alive?", true);

 private:
  void button(bool held);

  hero::JumpState jump_{_KeyReleased,      _CanJump, _MaxJumpTime,     _JumpRightAnimation, _JumpLeftAnimation,
                        _ElapsedJumpTime,  _oldY,    _JumpingSlowdown, _JumpSound,          _JumpForce,
                        _AnimationCategory};
};

}  // namespace dx
