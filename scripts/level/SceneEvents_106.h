// Mission "11" holds the boss region's attributes.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_106 : public SpawnGirlSet {
 public:
  explicit SceneEvents_106(Engine& engine) : SpawnGirlSet(engine) {}
};

}  // namespace dx
