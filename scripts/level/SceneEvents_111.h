// Mission "12" holds the boss region's attributes.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_111 : public SpawnGirlSet {
 public:
  explicit SceneEvents_111(Engine& engine) : SpawnGirlSet(engine) {}
};

}  // namespace dx
