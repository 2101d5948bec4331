// Sound effects as every area plays them: only while the scene's sound switch is on.
#pragma once

#include "platform/script/script.h"

namespace dx::game {

// Plays the sound when it is set and the scene behaviour "PlaySFX" is enabled.
void playEffect(Script& self, const Sound* sound);

}  // namespace dx::game
