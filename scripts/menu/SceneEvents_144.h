// The test page "FPS05": an upward swipe leads on to "FPS01".
#pragma once

#include "scripts/common/scene_ids.h"
#include "scripts/menu/swipe_page.h"

namespace dx {

class SceneEvents_144 : public menu::SwipePage {
 public:
  explicit SceneEvents_144(Engine& engine) : SwipePage(engine, game::scene::kFPS01) {}
};

}  // namespace dx
