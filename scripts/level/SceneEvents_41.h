// Mission "04" shows placed actor 189 in its second look.
#pragma once

#include "scripts/level/level_script.h"

namespace dx {

class SceneEvents_41 : public LevelScript {
 public:
  explicit SceneEvents_41(Engine& engine) : LevelScript(engine) {}
  void init() override;
};

}  // namespace dx
