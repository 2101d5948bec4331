// "Loading": the door into the missions and the tutorial. It shows "LOADING" over a bar that
// fills at random speed, marks the hero's picture sheet for the chosen avatar and weapon,
// and at the first 500 ms tick that finds no transition running enters the scene that
// "SceneName" names.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_140 : public SceneScript {
 public:
  static constexpr double kProgressMs = 19, kSwitchMs = 500, kFade = 0.5;
  static constexpr double kBarWidth = 100, kBarHeight = 10, kBarY = 160, kTextY = 120;
  static constexpr double kFullFrom = 97;  // the bar grows while it is at most this wide

  explicit SceneEvents_140(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(bool, _ShowText, "ShowText", false);
  DX_ATTR(double, _Progress, "Progress", 0);
  DX_ATTR(bool, _Mobile, "Mobile", false);

 private:
  void grow();
  void markHeroAtlas();
  void enterNamedScene();
};

}  // namespace dx
