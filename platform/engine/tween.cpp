/*
 * Progress is elapsed time over duration, shaped by an easing curve and then scaled between the
 * two end values.
 */
#include "platform/engine/tween.h"

#include <algorithm>
#include <cmath>

namespace dx {

double ease(Easing easing, double t) {
  if (!(t > 0)) return 0;  // also NaN
  if (t >= 1) return 1;
  switch (easing) {
    case Easing::Linear:
      return t;
    case Easing::QuadIn:
      return t * t;
    case Easing::QuadOut:
      return 1 - (1 - t) * (1 - t);
    case Easing::QuadInOut:
      // The two halves meet at 0.5; a progress of 0.75 gives 1 - 2 * 0.0625 = 0.875.
      return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
  }
  return t;
}

double Tween::value() const {
  if (done()) return to;
  return from + (to - from) * ease(easing, elapsedMs / durationMs);
}

// The negated test also counts a NaN duration as done, and value() then skips its division.
bool Tween::done() const { return !(durationMs > 0) || elapsedMs >= durationMs; }

void Tween::advance(double ms) {
  if (!(ms > 0) || done()) return;
  elapsedMs = std::min(elapsedMs + ms, durationMs);
}

}  // namespace dx
