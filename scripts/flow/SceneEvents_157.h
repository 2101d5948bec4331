// The routing scene "Switcher" keeps its work in its routing behaviour; its own script is empty.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_157 : public SceneScript {
 public:
  explicit SceneEvents_157(Engine& engine) : SceneScript(engine) {}
};

}  // namespace dx
