// Mission "09" holds nothing of its own.
#pragma once

#include "scripts/level/level_script.h"

namespace dx {

class SceneEvents_47 : public LevelScript {
 public:
  explicit SceneEvents_47(Engine& engine) : LevelScript(engine) {}
};

}  // namespace dx
