// Mission "22" holds the weapons attributes.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_102 : public WeaponsSet {
 public:
  explicit SceneEvents_102(Engine& engine) : WeaponsSet(engine) {}
};

}  // namespace dx
