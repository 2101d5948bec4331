// The vote prompt: "WANT TO PLAY MORE?" with NOT NOW and VOTE side by side. VOTE clears
// "CanVote", saves, and a second later opens the vote page and goes to "Vote"; NOT NOW keeps
// the prompt due and returns through "PreOps" to the hub.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class SceneEvents_153 : public SceneScript {
 public:
  static constexpr int kMusic = 1227;

  explicit SceneEvents_153(Engine& engine);
  void init() override;

  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);
  DX_ATTR(ActorRef, _NotNow, "NotNow");
  DX_ATTR(ActorRef, _Vote, "Vote");
  DX_ATTR(bool, _GamepadNext, "GamepadNext?", true);
  DX_ATTR(std::string, _Platform, "Platform");

 private:
  void applyMarks(bool withAlpha);
  void vote();
  void notNow();
};

}  // namespace dx
