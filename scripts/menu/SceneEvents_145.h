// The test page "FPS04": an upward swipe leads on to "FPS05".
#pragma once

#include "scripts/common/scene_ids.h"
#include "scripts/menu/swipe_page.h"

namespace dx {

class SceneEvents_145 : public menu::SwipePage {
 public:
  explicit SceneEvents_145(Engine& engine) : SwipePage(engine, game::scene::kFPS05) {}
};

}  // namespace dx
