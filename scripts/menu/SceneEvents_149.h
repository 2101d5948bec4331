// The developers' sound test: on entry it writes the length of 23 sound effects to the
// trace; five buttons play hostage voices, each cutting off whatever plays.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_149 : public SceneScript {
 public:
  explicit SceneEvents_149(Engine& engine) : SceneScript(engine) {}
  void init() override;
};

}  // namespace dx
