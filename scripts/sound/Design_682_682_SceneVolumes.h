// "SceneVolumes": the volumes of the music channel (0) and the sound-effect channel (1).
// At the scene start it sets both from its percentages, then follows the players' settings
// "PlayMusic" and "PlaySFX": a setting that goes off turns its channel down to 0, one that
// comes back on restores the volume. It checks them every 200 ms.
#pragma once

#include "platform/script/script.h"
#include "scripts/common/keys.h"

namespace dx {

class Design_682_682_SceneVolumes : public SceneScript {
 public:
  explicit Design_682_682_SceneVolumes(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(double, _MusicVolume, "Music Volume", 75);
  DX_ATTR(double, _SFXVolume, "SFX Volume", 85);
  DX_ATTR(bool, _MusicPlay, "Music_Play", false);  // the "PlayMusic" value last acted on
  DX_ATTR(bool, _SFXPlay, "SFX_Play", false);      // the "PlaySFX" value last acted on

 private:
  // One channel and the setting and switch that govern it.
  struct Line {
    const char* setting;  // game attribute and scene switch of the same name
    int channel;
    Attr<double>* percent;
    Attr<bool>* acted;
  };
  Line lines_[2] = {{game::ga::kPlayMusic, 0, &_MusicVolume, &_MusicPlay},
                    {game::ga::kPlaySfx, 1, &_SFXVolume, &_SFXPlay}};

  void followSwitch(const Line& line);
  void poll(const Line& line);
};

}  // namespace dx
