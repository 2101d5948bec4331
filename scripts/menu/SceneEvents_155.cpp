/*
 * Starts the save on entry and leaves from a repeating timer, independently of the save's
 * callback.
 */
#include "scripts/menu/SceneEvents_155.h"

#include "scripts/menu/menu_common.h"

namespace dx {

void SceneEvents_155::init() {
  menu::saveThen(*this, "Save and return", [] {});
  runPeriodically(2000, [this] {
    if (isEnabled()) menu::crossfadeTo(*this, game::scene::kMainMenu, 0.1);
  });
}

}  // namespace dx
