// Mission "15" opens the way (placed actor 306) when every boss is destroyed.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_110 : public BossesCounter {
 public:
  explicit SceneEvents_110(Engine& engine) : BossesCounter(engine) {}
  void init() override;
};

}  // namespace dx
