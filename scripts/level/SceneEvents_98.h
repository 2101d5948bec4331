// Mission "23" takes placed actor 79 away as soon as placed actor 127 starts.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_98 : public WeaponsSet {
 public:
  explicit SceneEvents_98(Engine& engine) : WeaponsSet(engine) {}
  void init() override;
};

}  // namespace dx
