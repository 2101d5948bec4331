// "End10", before mission 11: the west side of town is cleared, worth 10000 points.
#pragma once

#include "scripts/flow/chapter_screen.h"

namespace dx {

class SceneEvents_131 : public game::flow::ChapterScreen {
 public:
  explicit SceneEvents_131(Engine& engine);

 protected:
  void enter() override;
};

}  // namespace dx
