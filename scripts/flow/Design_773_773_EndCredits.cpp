#include "scripts/flow/Design_773_773_EndCredits.h"

#include "platform/script/graphics.h"
#include "scripts/flow/flow_common.h"

namespace dx {

void Design_773_773_EndCredits::init() {
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled() || !_CreditsList.get()) return;
    g.translate(0, _PenPosition);
    const Font* font = getFont(game::flow::kTitleFont);
    const ValueVector& lines = *_CreditsList.get();
    for (size_t i = 0; i < lines.size(); ++i) {
      const std::string text = toText(lines[i]);
      g.setFont(font);
      g.drawString(text, game::flow::centredX(*this, font, text), _InitialY + static_cast<double>(i) * _Distance);
    }
  });
  // Counted per step, not per second: the roll keeps its speed whatever the frame rate.
  addWhenUpdatedListener({}, [this](double, List) {
    if (isEnabled()) setAndNotify(_PenPosition, _PenPosition - _PenSpeed);
  });
}

}  // namespace dx
