// "End00", the campaign briefing before mission 1: clear the four sides of town.
#pragma once

#include "scripts/flow/chapter_screen.h"

namespace dx {

class SceneEvents_129 : public game::flow::ChapterScreen {
 public:
  explicit SceneEvents_129(Engine& engine);
};

}  // namespace dx
