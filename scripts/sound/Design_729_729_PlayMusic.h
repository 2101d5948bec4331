// "PlayMusic": the scene's music switch. It does nothing itself; the sound scripts start
// a track only while it is enabled, and the preferences and the pause turn it on and off.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_729_729_PlayMusic : public SceneScript {
 public:
  explicit Design_729_729_PlayMusic(Engine& engine) : SceneScript(engine) {}
};

}  // namespace dx
