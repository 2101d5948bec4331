// A value that moves from one number to another over a fixed time: actor growth and fades,
// tile-layer fades and the global sound fade all advance one of these by the 10 ms step.
#pragma once

namespace dx {

enum class Easing : int { Linear, QuadOut, QuadIn, QuadInOut };

// Maps progress 0..1 to eased progress 0..1; progress outside 0..1 is clamped.
double ease(Easing easing, double progress);

struct Tween {
  double from = 0, to = 0;
  double durationMs = 0;
  double elapsedMs = 0;
  Easing easing = Easing::Linear;

  // The end value once done; a duration of 0 (or less) is done at once.
  double value() const;
  bool done() const;
  // Elapsed time stops at the duration, so a finished tween stays at its end value.
  void advance(double ms);
};

}  // namespace dx
