// Mission "14" opens the way (placed actor 330) when every boss is destroyed.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_113 : public BossesCounter {
 public:
  explicit SceneEvents_113(Engine& engine) : BossesCounter(engine) {}
  void init() override;
};

}  // namespace dx
