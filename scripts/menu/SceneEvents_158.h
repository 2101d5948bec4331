// The developers' return test: shows "PRESS ESC"; ESC leads to mission "01".
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_158 : public SceneScript {
 public:
  explicit SceneEvents_158(Engine& engine) : SceneScript(engine) {}
  void init() override;
};

}  // namespace dx
