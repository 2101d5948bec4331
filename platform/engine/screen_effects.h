// The full-screen effect drawn over everything else: film grain or scanlines, one at a time.
#pragma once

#include <optional>
#include <string>

#include "platform/media/draw_list.h"

namespace dx {

struct ScreenEffect {
  std::string kind = "grain";  // "grain" or "scanlines"
  double grainAmount = 0.05, colorAmount = 0.6, grainSize = 1.6, luminance = 1.0;
  double scale = 2.0;          // scanlines
  bool color = false;
};

class ScreenEffects {
 public:
  // Adding one replaces the one shown.
  void add(ScreenEffect effect) { current_ = std::move(effect); }
  void clear() { current_.reset(); }
  const std::optional<ScreenEffect>& current() const { return current_; }
  // One Effect command: grain amount and size, or the scanline scale as the size.
  void appendTo(Frame& frame) const;

 private:
  std::optional<ScreenEffect> current_;
};

}  // namespace dx
