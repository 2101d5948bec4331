#include "scripts/level/Design_682_682_ShowSceneName.h"

#include "platform/script/graphics.h"

namespace dx {

void Design_682_682_ShowSceneName::init() {
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    drawName(g);
  });
}

void Design_682_682_ShowSceneName::drawName(Graphics& g) {
  // Font 0 is optional content; without it the context's current font is used.
  const Font* font = getFont(0);
  if (font && font != &g.font()) g.setFont(font);
  g.drawString(getCurrentSceneName(), 10, 10);
}

}  // namespace dx
