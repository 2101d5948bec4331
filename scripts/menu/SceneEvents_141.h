// The test page "FPS01": an upward swipe leads on to "FPS02".
#pragma once

#include "scripts/common/scene_ids.h"
#include "scripts/menu/swipe_page.h"

namespace dx {

class SceneEvents_141 : public menu::SwipePage {
 public:
  explicit SceneEvents_141(Engine& engine) : SwipePage(engine, game::scene::kFPS02) {}
};

}  // namespace dx
