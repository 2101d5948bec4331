// "PreTutorial": a moment in front of the tutorial; it goes on at a key or after 200 ms,
// with the tutorial reset to its start and the device in use as it was.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_151 : public SceneScript {
 public:
  static constexpr double kWaitMs = 200;
  static constexpr int kTutorialAtlas = 8;  // the first avatar with the first weapon

  explicit SceneEvents_151(Engine& engine) : SceneScript(engine) {}
  void init() override;
};

}  // namespace dx
