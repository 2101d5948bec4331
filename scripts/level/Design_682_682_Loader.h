// Brings the saved game back once per run: on the first step on which "GameStart" is still
// set, the slot is loaded and the flag cleared, so no later scene loads it again.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_682_682_Loader : public SceneScript {
 public:
  explicit Design_682_682_Loader(Engine& engine) : SceneScript(engine) {}
  void init() override;
};

}  // namespace dx
