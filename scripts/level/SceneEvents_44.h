// Mission "05" opens its chapter afresh on every entry.
#pragma once

#include "scripts/level/level_script.h"

namespace dx {

class SceneEvents_44 : public LevelScript {
 public:
  explicit SceneEvents_44(Engine& engine) : LevelScript(engine) {}
  void init() override;
};

}  // namespace dx
