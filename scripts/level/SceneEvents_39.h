// Mission "01" holds nothing of its own.
#pragma once

#include "scripts/level/level_script.h"

namespace dx {

class SceneEvents_39 : public LevelScript {
 public:
  explicit SceneEvents_39(Engine& engine) : LevelScript(engine) {}
};

}  // namespace dx
