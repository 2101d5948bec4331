// The full-screen effect drawn over everything else: film grain or scanlines, one at a time.
#pragma once

#include <optional>
#include <string>

#include "platform/media/draw_list.h"
#include "platform/script/shaders.h"

namespace dx {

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
