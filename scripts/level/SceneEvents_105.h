// Mission "20" opens its chapter afresh and is won when every boss is destroyed.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_105 : public BossesCounter {
 public:
  explicit SceneEvents_105(Engine& engine) : BossesCounter(engine) {}
  void init() override;
};

}  // namespace dx
