// The tutorial mission's set-up: it names the tutorial as the scene being played and as the
// way in, and the enemies present at its start drop nothing when they die.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_150 : public SceneScript {
 public:
  static constexpr double kTraceMs = 500;

  explicit SceneEvents_150(Engine& engine) : SceneScript(engine) {}
  void init() override;
};

}  // namespace dx
