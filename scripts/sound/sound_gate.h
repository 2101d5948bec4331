// The sound area's channel plan, and music as every music script starts it: only while the
// scene's music switch "PlayMusic" is on (effects go through game::playEffect).
#pragma once

#include "platform/script/script.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"

namespace dx::sound {

inline constexpr int kMusicChannel = 0;
inline constexpr int kEffectsChannel = 1;  // the sound-effect volume and the ambience loops
inline constexpr int kBeastWalkChannel = 4;

inline bool effectsOn(const Script& self) { return self.isBehaviorEnabledForScene(game::bh::kPlaySfx); }

// Loops a track on the music channel when it is set and the music switch is on.
void loopMusic(Script& self, const Sound* track);

}  // namespace dx::sound
