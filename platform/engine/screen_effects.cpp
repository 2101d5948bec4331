/*
 * The current effect, when there is one, becomes a single draw command at the end of the frame,
 * scanlines using size alone.
 */
#include "platform/engine/screen_effects.h"

namespace dx {

void ScreenEffects::appendTo(Frame& frame) const {
  if (!current_) return;
  DrawCommand c;
  c.kind = DrawCommand::Kind::Effect;
  c.effect = current_->kind;
  if (current_->kind == "scanlines") {
    c.size = current_->scale;
  } else {
    c.amount = current_->grainAmount;
    c.size = current_->grainSize;
  }
  frame.commands.push_back(std::move(c));
}

}  // namespace dx
