// Mission "19" holds its elevators' attributes.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_104 : public ElevatorKillerSet {
 public:
  explicit SceneEvents_104(Engine& engine) : ElevatorKillerSet(engine) {}
};

}  // namespace dx
