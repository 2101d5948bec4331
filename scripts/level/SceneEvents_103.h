// Mission "28" opens a way for each of its three guards that dies.
#pragma once

#include "scripts/level/level_script.h"

namespace dx {

class SceneEvents_103 : public LevelScript {
 public:
  explicit SceneEvents_103(Engine& engine) : LevelScript(engine) {}
  void init() override;
};

}  // namespace dx
