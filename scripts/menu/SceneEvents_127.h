// The developers' water test: one water-test actor near the top of the screen.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_127 : public SceneScript {
 public:
  static constexpr int kWaterTest = 990;
  explicit SceneEvents_127(Engine& engine) : SceneScript(engine) {}
  void init() override { createRecycledActor(getActorType(kWaterTest), getScreenWidth() / 2 - 30, 10, FRONT); }
};

}  // namespace dx
