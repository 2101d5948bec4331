/*
 * Sets up a page with one drawing listener and two swipe listeners, which do nothing while the
 * script is disabled. Both swipes go through leaveTo, so the sounds stop before the cross-fade
 * starts.
 */
#include "scripts/menu/swipe_page.h"

#include "platform/script/graphics.h"
#include "scripts/menu/menu_common.h"

namespace dx::menu {

namespace {
constexpr int kFont = 871;
constexpr double kPageFade = 0.2;
}  // namespace

void SwipePage::init() {
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    g.setFont(getFont(kFont));
    g.drawString(getCurrentSceneName(), 250, 10);
  });
  addSwipeListener([this] {
    if (isEnabled() && swipedUp()) leaveTo(*this, nextPage_, kPageFade);
  });
  addSwipeListener([this] {
    if (isEnabled() && swipedDown()) leaveTo(*this, game::scene::kMainMenu, kPageFade);
  });
}

}  // namespace dx::menu
