#include "scripts/menu/SceneEvents_158.h"

#include "platform/script/graphics.h"
#include "scripts/menu/menu_common.h"

namespace dx {

void SceneEvents_158::init() {
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    g.setFont(getFont(871));
    g.drawString("PRESS ESC", 100, 100);
  });
  // The music that plays carries on into the mission.
  addAnyKeyPressedListener([this](const KeyEvent&) {
    if (isEnabled() && isKeyDown("ESC")) menu::crossfadeTo(*this, game::scene::kMission01, 0.1);
  });
}

}  // namespace dx
