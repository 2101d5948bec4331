/*
 * Keeps the latest crossfade capture apart from the last ordinary frame; frames() counts both.
 */
#include "platform/backend/headless/headless_backend.h"

namespace dx {

void HeadlessRenderer::present(const Frame& frame) {
  ++frames_;
  if (frame.captureForCrossfade) {
    captured_ = frame;
    hasCapture_ = true;
    return;
  }
  last_ = frame;
}

}  // namespace dx
