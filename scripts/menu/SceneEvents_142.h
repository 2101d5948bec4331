// The test page "FPS02": an upward swipe leads on to "FPS03".
#pragma once

#include "scripts/common/scene_ids.h"
#include "scripts/menu/swipe_page.h"

namespace dx {

class SceneEvents_142 : public menu::SwipePage {
 public:
  explicit SceneEvents_142(Engine& engine) : SwipePage(engine, game::scene::kFPS03) {}
};

}  // namespace dx
