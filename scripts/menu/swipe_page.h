// One page of the developers' ring of frame-rate test pages: it writes its scene's name at
// the top, goes on to the next page on an upward swipe and back to the title menu on a
// downward one. Each page names its successor.
#pragma once

#include "platform/script/script.h"

namespace dx::menu {

class SwipePage : public SceneScript {
 public:
  SwipePage(Engine& engine, int nextPage) : SceneScript(engine), nextPage_(nextPage) {}
  void init() override;

 private:
  int nextPage_;
};

}  // namespace dx::menu
