// One collision as an actor's collision handlers see it.
#pragma once

#include <vector>

#include "platform/content/resources.h"
#include "platform/script/value.h"

namespace dx {

// A touching point in physics units (1 unit = 10 px, y downwards). The normal points from
// this party towards the other one.
struct ContactPoint {
  double x = 0, y = 0, normalX = 0, normalY = 0;
};

struct Collision {
  ActorRef thisActor, otherActor;
  const ShapeDef* thisShape = nullptr;
  const ShapeDef* otherShape = nullptr;
  int thisShapeGroup = 0, otherShapeGroup = 0;

  // The contact lies on that actor's left/right/top/bottom side. A contact from above or
  // below sets neither left nor right, and a sensor contact sets none of them.
  bool thisFromLeft = false, thisFromRight = false, thisFromTop = false, thisFromBottom = false;
  bool otherFromLeft = false, otherFromRight = false, otherFromTop = false, otherFromBottom = false;

  // "this collided with a sensor/tile": the other party is a sensor/tile, and the other way
  // round for the other* flags.
  bool thisCollidedWithSensor = false, otherCollidedWithSensor = false;
  bool thisCollidedWithTile = false, otherCollidedWithTile = false;

  std::vector<ContactPoint> points;  // empty for sensor contacts
};

}  // namespace dx
