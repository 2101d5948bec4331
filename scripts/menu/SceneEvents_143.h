// The test page "FPS03": an upward swipe leads on to "FPS04".
#pragma once

#include "scripts/menu/swipe_page.h"

namespace dx {

class SceneEvents_143 : public menu::SwipePage {
 public:
  explicit SceneEvents_143(Engine& engine) : SwipePage(engine, 145) {}
};

}  // namespace dx
