// A "SKIP" button for a scene the player may leave early, the story intro among them. A click
// on it or a pad start button tells the scene it is being skipped and, a moment later, leaves
// for the scene the content names. The label hides while the game is paused.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_807_807_SkipButton : public SceneScript {
 public:
  static constexpr double kNoScene = -1;

  explicit Design_807_807_SkipButton(Engine& engine);
  void init() override;

  DX_ATTR(ActorRef, _SkipButton, "SkipButton");
  DX_ATTR(bool, _Skip, "Skip", false);
  DX_ATTR(double, _SkiptoScene, "Skip to Scene", kNoScene);
  DX_ATTR(double, _ButtonYOffset, "Button Y Offset", 260.0);
  DX_ATTR(bool, _Paused, "Paused", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(std::string, _ButtonText, "Button Text", "SKIP");
  DX_ATTR(bool, _CenterButton, "Center Button", false);
  DX_ATTR(bool, _MouseOver, "MouseOver", false);
  DX_ATTR(bool, _HideButton, "Hide Button", true);

 private:
  double buttonX() const;
  double buttonTop() const;
  void place();
  void drawLabel(Graphics& g, double alpha);
  void rereadPause();
  void skip();
  void leave();
};

}  // namespace dx
