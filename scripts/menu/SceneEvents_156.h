// The review prompt: "Do you LOVE Durvantex?" with YES and NO, then a thank-you or sorry
// page whose NEXT button stores that the question was asked, saves, opens the review page
// (liked) or the feedback page, and goes on to the "Vote" scene.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class SceneEvents_156 : public SceneScript {
 public:
  explicit SceneEvents_156(Engine& engine);
  void init() override;

  DX_ATTR(ActorRef, _Background, "Background");
  DX_ATTR(ActorRef, _YesButton, "YesButton");
  DX_ATTR(ActorRef, _NoButton, "NoButton");
  DX_ATTR(bool, _GamepadNext, "GamepadNext?", true);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(std::string, _Platform, "Platform");
  DX_ATTR(bool, _ShowButtons, "ShowButtons", true);
  DX_ATTR(bool, _Confirm, "Confirm", false);
  DX_ATTR(bool, _LikeGame, "LikeGame", false);
  DX_ATTR(bool, _AppleDesktop, "AppleDesktop?", false);

 private:
  void answer(bool liked);
  void applyFocusMarks();
  void leave(bool liked);
};

}  // namespace dx
