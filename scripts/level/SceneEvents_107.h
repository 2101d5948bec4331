// Mission "18" is won when every boss is destroyed.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_107 : public BossesCounter {
 public:
  explicit SceneEvents_107(Engine& engine) : BossesCounter(engine) {}
  void init() override;
};

}  // namespace dx
