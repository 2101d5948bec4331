// "PlaySFX": the scene's sound-effect switch. It does nothing itself; the sound scripts start
// an effect only while it is enabled, and the preferences and the pause turn it on and off.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_729_729_PlaySFX : public SceneScript {
 public:
  explicit Design_729_729_PlaySFX(Engine& engine) : SceneScript(engine) {}
};

}  // namespace dx
