// "End20", before mission 21: the north side of town is cleared, worth 10000 points.
#pragma once

#include "scripts/flow/chapter_screen.h"

namespace dx {

class SceneEvents_132 : public game::flow::ChapterScreen {
 public:
  explicit SceneEvents_132(Engine& engine);

 protected:
  void enter() override;
};

}  // namespace dx
