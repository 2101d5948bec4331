// Mission "21" holds the weapons attributes.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_8 : public WeaponsSet {
 public:
  explicit SceneEvents_8(Engine& engine) : WeaponsSet(engine) {}
};

}  // namespace dx
