// "PreOps": a moment in front of the Ops hub; it goes on at a key or after a second.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_124 : public SceneScript {
 public:
  static constexpr double kWaitMs = 1000;

  explicit SceneEvents_124(Engine& engine) : SceneScript(engine) {}
  void init() override;
};

}  // namespace dx
