// The crash prompt: "ARE YOU EXPERIENCING CRASHES?" with YES, NO and ASK LATER. The answer
// arrives as a change of _Yes, _No or _AskAgain (the scene's buttons set them); it is stored
// in "MobileCrashing", saved, and the screen goes on to "Vote" or back through "PreOps".
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_159 : public SceneScript {
 public:
  explicit SceneEvents_159(Engine& engine);
  void init() override;

  DX_ATTR(ActorRef, _buttonNo, "button_No");
  DX_ATTR(ActorRef, _buttonYes, "button_Yes");
  DX_ATTR(ActorRef, _buttonAskAgain, "button_AskAgain");
  DX_ATTR(ActorRef, _BlueBkgd, "BlueBkgd");
  DX_ATTR(bool, _Yes, "Yes", false);
  DX_ATTR(bool, _No, "No", false);
  DX_ATTR(bool, _AskAgain, "AskAgain", false);
  DX_ATTR(bool, _ResetGame, "ResetGame", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);

 private:
  void answer(bool crashing, int scene, double delay);
};

}  // namespace dx
