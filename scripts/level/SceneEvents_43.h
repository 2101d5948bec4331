// Mission "03" holds nothing of its own.
#pragma once

#include "scripts/level/level_script.h"

namespace dx {

class SceneEvents_43 : public LevelScript {
 public:
  explicit SceneEvents_43(Engine& engine) : LevelScript(engine) {}
};

}  // namespace dx
