// Mission "08" is won when every pod is destroyed.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_46 : public PodsCounter {
 public:
  explicit SceneEvents_46(Engine& engine) : PodsCounter(engine) {}
  void init() override;
};

}  // namespace dx
