// Mission "29" is won when every boss is destroyed.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_115 : public BossesCounter {
 public:
  explicit SceneEvents_115(Engine& engine) : BossesCounter(engine) {}
  void init() override;
};

}  // namespace dx
