// Mission "07" holds the flare spawn's attributes.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_125 : public SpawnFlareSet {
 public:
  explicit SceneEvents_125(Engine& engine) : SpawnFlareSet(engine) {}
};

}  // namespace dx
