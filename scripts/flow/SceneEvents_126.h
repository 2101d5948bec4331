// "PreMain": a moment in front of the title menu; it goes on at a key, or after a second
// while the game runs (a paused game waits for the key).
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_126 : public SceneScript {
 public:
  static constexpr double kWaitMs = 1000;

  explicit SceneEvents_126(Engine& engine) : SceneScript(engine) {}
  void init() override;
};

}  // namespace dx
