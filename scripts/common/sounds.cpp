/*
 * Tests the pointer first, so an unset sound ends the call before the switch is looked up.
 */
#include "scripts/common/sounds.h"

#include "scripts/common/keys.h"

namespace dx::game {

void playEffect(Script& self, const Sound* sound) {
  if (sound && self.isBehaviorEnabledForScene(bh::kPlaySfx)) self.playSound(sound);
}

}  // namespace dx::game
