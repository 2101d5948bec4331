// "End05", before mission 6: the south side of town is cleared, worth 10000 points.
#pragma once

#include "scripts/flow/chapter_screen.h"

namespace dx {

class SceneEvents_130 : public game::flow::ChapterScreen {
 public:
  explicit SceneEvents_130(Engine& engine);

 protected:
  void enter() override;
};

}  // namespace dx
