// Mission "24" holds the weapons attributes.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_99 : public WeaponsSet {
 public:
  explicit SceneEvents_99(Engine& engine) : WeaponsSet(engine) {}
};

}  // namespace dx
