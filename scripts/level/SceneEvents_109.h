// Mission "16" opens the way (placed actor 136) when placed actor 480 dies.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_109 : public BossRegionSet {
 public:
  explicit SceneEvents_109(Engine& engine) : BossRegionSet(engine) {}
  void init() override;
};

}  // namespace dx
