#include "scripts/sound/Design_682_682_PlayThemeMusic.h"

#include "scripts/sound/sound_gate.h"

namespace dx {

void Design_682_682_PlayThemeMusic::init() {
  // The setting is read once: music switched on later in the scene does not start the theme.
  if (!isStrictTrue(getGameAttribute(game::ga::kPlayMusic)) || !_StartMusic) return;
  runLater(300, [this] { sound::loopMusic(*this, _MusicTrack); });
}

}  // namespace dx
