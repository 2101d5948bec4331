#include "platform/backend/sdl/sdl_clock.h"

#include <SDL.h>

#include <algorithm>

namespace dx {

SdlClock::SdlClock(double framesPerSecond)
    : frameTicks_(double(SDL_GetPerformanceFrequency()) / std::clamp(framesPerSecond, 1.0, 1000.0)) {}

uint64_t SdlClock::nowMs() { return SDL_GetTicks64(); }

void SdlClock::waitForNextFrame() {
  double now = double(SDL_GetPerformanceCounter());
  // After a long stall (a breakpoint, a dragged window) start counting afresh instead of
  // racing through the missed frames.
  if (nextFrame_ == 0 || now - nextFrame_ > frameTicks_ * 4) nextFrame_ = now;
  nextFrame_ += frameTicks_;
  double waitMs = (nextFrame_ - now) * 1000.0 / double(SDL_GetPerformanceFrequency());
  if (waitMs >= 1) SDL_Delay(Uint32(waitMs));
}

}  // namespace dx
