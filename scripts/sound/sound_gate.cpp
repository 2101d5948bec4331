/*
 * Starts a music loop, testing the track and the switch just once.
 */
#include "scripts/sound/sound_gate.h"

namespace dx::sound {

void loopMusic(Script& self, const Sound* track) {
  if (track && self.isBehaviorEnabledForScene(game::bh::kPlayMusic)) self.loopSoundOnChannel(track, kMusicChannel);
}

}  // namespace dx::sound
