// Wall time for the frame loop, and the pacing to the game's 65 frames per second when the
// display does not already hold the loop back with vsync.
#pragma once

#include <cstdint>

#include "platform/backend/backend.h"

namespace dx {

class SdlClock : public Clock {
 public:
  explicit SdlClock(double framesPerSecond = 65);
  uint64_t nowMs() override;
  void waitForNextFrame() override;

 private:
  double frameTicks_;  // performance-counter ticks per frame
  double nextFrame_ = 0;
};

}  // namespace dx
