// The menus for the scene harness: the game's own generated content (assets/data/), since a
// menu screen is its buttons, looks, fonts and the scenes it leads to. Every scene of the
// scene table is added, so any switch lands; the default controls are bound.
#pragma once

#include "support/scene_harness.h"

namespace dx::testing {

// Fills the harness's game data, resources and scenes from the generated content. Throws
// when the content cannot be read.
void addGameContent(SceneHarness& harness);

}  // namespace dx::testing
