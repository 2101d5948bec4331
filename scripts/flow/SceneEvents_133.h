// "EndAll", the victory screen after the final mission: "CONGRATULATIONS", the town in
// party, and NEXT on to the credits. The campaign starts again at mission 1 from here.
#pragma once

#include "scripts/flow/chapter_screen.h"

namespace dx {

class SceneEvents_133 : public game::flow::ChapterScreen {
 public:
  static constexpr double kTitleY = 25, kMobileTitleY = 10;

  explicit SceneEvents_133(Engine& engine);

 protected:
  void enter() override;
  void registerTitle() override;
  void confirm(double fade) override;
};

}  // namespace dx
