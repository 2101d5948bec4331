// Mission "06" is won a second after the chosen enemy, placed actor 226, dies.
#pragma once

#include "scripts/level/level_script.h"

namespace dx {

class SceneEvents_42 : public LevelScript {
 public:
  explicit SceneEvents_42(Engine& engine) : LevelScript(engine) {}
  void init() override;
};

}  // namespace dx
