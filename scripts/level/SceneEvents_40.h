// Mission "02" holds nothing of its own.
#pragma once

#include "scripts/level/level_script.h"

namespace dx {

class SceneEvents_40 : public LevelScript {
 public:
  explicit SceneEvents_40(Engine& engine) : LevelScript(engine) {}
};

}  // namespace dx
