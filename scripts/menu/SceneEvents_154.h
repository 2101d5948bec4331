// The "Vote" scene, where the prompts end. What it shows and where it leads come from the
// actors the scene holds; its own script has nothing to do.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_154 : public SceneScript {
 public:
  explicit SceneEvents_154(Engine& engine) : SceneScript(engine) {}
};

}  // namespace dx
