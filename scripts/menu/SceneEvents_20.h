// The developers' speed test scene: it starts with the mission counters at zero.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_20 : public SceneScript {
 public:
  explicit SceneEvents_20(Engine& engine) : SceneScript(engine) {}
  void init() override {
    setGameAttribute("EnemyKill", 0);
    setGameAttribute("SceneScore", 0);
    setGameAttribute("LivesLost", 0);
  }
};

}  // namespace dx
