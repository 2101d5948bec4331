// The test page "FPS05": an upward swipe leads on to "FPS01".
#pragma once

#include "scripts/menu/swipe_page.h"

namespace dx {

class SceneEvents_144 : public menu::SwipePage {
 public:
  explicit SceneEvents_144(Engine& engine) : SwipePage(engine, 141) {}
};

}  // namespace dx
