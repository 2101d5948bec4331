// Save and return: saves the game as it stands and, two seconds later, goes back to the
// title menu. Sounds that are playing carry on.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_155 : public SceneScript {
 public:
  explicit SceneEvents_155(Engine& engine) : SceneScript(engine) {}
  void init() override;
};

}  // namespace dx
