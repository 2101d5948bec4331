#include "scripts/sound/sound_gate.h"

namespace dx::sound {

void playEffect(Script& self, const Sound* sound) {
  if (sound && effectsOn(self)) self.playSound(sound);
}

void loopMusic(Script& self, const Sound* track) {
  if (track && musicOn(self)) self.loopSoundOnChannel(track, kMusicChannel);
}

}  // namespace dx::sound
