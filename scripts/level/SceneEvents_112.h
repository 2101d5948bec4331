// Mission "17" opens a way for each of its five guards that dies.
#pragma once

#include "scripts/level/level_script.h"

namespace dx {

class SceneEvents_112 : public LevelScript {
 public:
  explicit SceneEvents_112(Engine& engine) : LevelScript(engine) {}
  void init() override;
};

}  // namespace dx
