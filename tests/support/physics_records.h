// Reading a physics world's contact records in tests.
#pragma once

#include <vector>

#include "platform/physics/physics.h"

namespace dx::testing {

// The records of the last step that involve the owner, each seen from the owner's side.
inline std::vector<Collision> collisionsOf(const PhysicsWorld& world, int owner) {
  std::vector<Collision> out;
  for (const RawContact& raw : world.contacts()) {
    if (raw.ownerA == owner) out.push_back(PhysicsWorld::makeCollision(raw, true, {}, {}));
    if (raw.ownerB == owner) out.push_back(PhysicsWorld::makeCollision(raw, false, {}, {}));
  }
  return out;
}

}  // namespace dx::testing
