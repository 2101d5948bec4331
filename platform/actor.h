// An actor in a scene: geometry, look, physics body, actor values and its scripts.
#pragma once

#include "platform/value.h"

namespace dx {

class Actor {
 public:
  int id() const { return id_; }
  bool isAlive() const { return !dead_ && !recycled_; }

 private:
  int id_ = 0;
  bool dead_ = false;
  bool recycled_ = false;
};

}  // namespace dx
