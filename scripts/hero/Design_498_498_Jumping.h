// "Jumping": the desktop jump of variable height on the control "Jump". Take-off only on the
// ground, a short hold window that renews the upward speed, a cut of the speed when the
// control is let go while rising, and a 150 ms buffer for a press just before landing.
// Publishes "Is Jumping?" (true 75 ms after a take-off, false on landing).
#pragma once

#include <string>

#include "platform/script/script.h"
#include "scripts/hero/jump_step.h"

namespace dx {

class Design_498_498_Jumping : public ActorScript {
 public:
  explicit Design_498_498_Jumping(Engine& engine);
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
  DX_ATTR(bool, _Ladder, "Ladder", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);

 private:
  void jumpStep();

  hero::JumpState jump_{_KeyReleased,      _CanJump, _MaxJumpTime,     _JumpRightAnimation, _JumpLeftAnimation,
                        _ElapsedJumpTime,  _oldY,    _JumpingSlowdown, _JumpSound,          _JumpForce,
                        _AnimationCategory};
};

}  // namespace dx
