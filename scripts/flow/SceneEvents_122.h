// The preferences overlay "Prefs" is made of its scene behaviours; its own script is empty.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_122 : public SceneScript {
 public:
  explicit SceneEvents_122(Engine& engine) : SceneScript(engine) {}
};

}  // namespace dx
