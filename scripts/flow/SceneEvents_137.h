// "Credits": the sounds fade in, the credit lines rise for 130 seconds, the sounds fade out
// and two seconds later the title menu follows through "PreMain". Nothing ends it early.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_137 : public SceneScript {
 public:
  static constexpr double kFadeSeconds = 5, kRollMs = 130000, kFadeOutMs = 2000, kLeaveFade = 0.5;

  explicit SceneEvents_137(Engine& engine) : SceneScript(engine) {}
  void init() override;
};

}  // namespace dx
