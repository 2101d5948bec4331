// The test page "FPS03": an upward swipe leads on to "FPS04".
#pragma once

#include "scripts/common/scene_ids.h"
#include "scripts/menu/swipe_page.h"

namespace dx {

class SceneEvents_143 : public menu::SwipePage {
 public:
  explicit SceneEvents_143(Engine& engine) : SwipePage(engine, game::scene::kFPS04) {}
};

}  // namespace dx
