// Scene transitions: a fade through a colour, or a crossfade from the old scene's last image.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace dx {

struct Transition {
  enum class Kind { None, FadeOut, FadeIn, Crossfade };
  Kind kind = Kind::None;
  double seconds = 0;
  uint32_t color = 0x000000;

  static Transition fadeOut(double s, uint32_t c = 0x000000) { return {Kind::FadeOut, s, c}; }
  static Transition fadeIn(double s, uint32_t c = 0x000000) { return {Kind::FadeIn, s, c}; }
  static Transition crossfade(double s) { return {Kind::Crossfade, s, 0}; }
  bool isNone() const { return kind == Kind::None; }
  // Whole steps of 10 ms that the transition lasts; lengths from content are capped at an hour.
  int steps() const {
    if (!(seconds > 0) || !std::isfinite(seconds)) return 0;
    return checkedInt(std::ceil(std::min(seconds, 3600.0) * 100 - 1e-9));
  }
};

}  // namespace dx
