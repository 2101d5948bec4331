// Mission "27" opens a way for each of its five guards that dies; developers may add rounds.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_116 : public BossDeadSet {
 public:
  explicit SceneEvents_116(Engine& engine) : BossDeadSet(engine) {}
  void init() override;
};

}  // namespace dx
