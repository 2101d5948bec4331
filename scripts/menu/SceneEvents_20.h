// The developers' speed test scene: it starts with the mission counters at zero.
#pragma once

#include "platform/script/script.h"
#include "scripts/common/keys.h"

namespace dx {

class SceneEvents_20 : public SceneScript {
 public:
  explicit SceneEvents_20(Engine& engine) : SceneScript(engine) {}
  void init() override {
    setGameAttribute(game::ga::kEnemyKill, 0);
    setGameAttribute(game::ga::kSceneScore, 0);
    setGameAttribute(game::ga::kLivesLost, 0);
  }
};

}  // namespace dx
