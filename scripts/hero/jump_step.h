// The jump of variable height, shared by the desktop jump and its touch twin: they differ
// only in what holds the jump down and in what starts the 150 ms landing buffer.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx::hero {

// The jump's own attributes, as the behaviour declares them.
struct JumpState {
  Attr<bool>& keyReleased;
  Attr<bool>& canJump;
  Attr<double>& maxJumpTime;
  Attr<std::string>& jumpRightAnimation;
  Attr<std::string>& jumpLeftAnimation;
  Attr<double>& elapsedJumpTime;
  Attr<double>& oldY;
  Attr<double>& jumpingSlowdown;
  Attr<const Sound*>& jumpSound;
  Attr<double>& jumpForce;
  Attr<std::string>& animationCategory;
};

struct JumpInput {
  bool held = false;    // the jump is held down in this step
  bool buffer = false;  // starts a landing buffer when the hero is in the air
};

// A landing ends the jump and re-arms it once the jump has been let go.
void land(ActorScript& self, JumpState& s);
// One step: landing, the buffer, the cut on release, the take-off and the hold window.
void jumpStep(ActorScript& self, JumpState& s, const JumpInput& in);

}  // namespace dx::hero
