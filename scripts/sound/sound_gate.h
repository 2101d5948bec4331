// The two sound switches as every sound script tests them: the scene behaviours "PlaySFX"
// and "PlayMusic", whose enabled state decides whether a sound may start now. A scene that
// does not carry a switch counts as switched off.
#pragma once

#include "platform/script/script.h"

namespace dx::sound {

inline constexpr const char* kPlaySfx = "PlaySFX";
inline constexpr const char* kPlayMusic = "PlayMusic";

// The channel plan of the game's scripts.
inline constexpr int kMusicChannel = 0;
inline constexpr int kEffectsChannel = 1;  // the sound-effect volume and the ambience loops
inline constexpr int kBeastWalkChannel = 4;

inline bool effectsOn(const Script& self) { return self.isBehaviorEnabledForScene(kPlaySfx); }
inline bool musicOn(const Script& self) { return self.isBehaviorEnabledForScene(kPlayMusic); }

// Plays an effect on the first idle channel when it is set and the effects switch is on.
void playEffect(Script& self, const Sound* sound);
// Loops a track on the music channel when it is set and the music switch is on.
void loopMusic(Script& self, const Sound* track);

}  // namespace dx::sound
