// The scene's theme: one fixed track, looped on the music channel 300 ms after the scene
// starts, when the player has music on.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_682_682_PlayThemeMusic : public SceneScript {
 public:
  explicit Design_682_682_PlayThemeMusic(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(const Sound*, _MusicTrack, "Music Track", nullptr);
  DX_ATTR(bool, _StartMusic, "Start Music", false);
};

}  // namespace dx
