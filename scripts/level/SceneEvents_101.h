// Mission "26" holds nothing of its own.
#pragma once

#include "scripts/level/level_script.h"

namespace dx {

class SceneEvents_101 : public LevelScript {
 public:
  explicit SceneEvents_101(Engine& engine) : LevelScript(engine) {}
};

}  // namespace dx
