/*
 * Gives the short screens one exit, taken by real and simulated keys alike.
 */
#include "scripts/flow/pre_screen.h"

#include "scripts/flow/flow_common.h"

namespace dx::game::flow {

void tapSpace(Script& self) {
  self.simulateKeyPress(kSpace);
  self.simulateKeyRelease(kSpace);
}

void leaveOnAnyKey(Script& self, int sceneId, std::function<void()> first) {
  // The listener outlives this call, so it copies sceneId and first.
  self.addAnyKeyPressedListener([&self, sceneId, first](const KeyEvent&) {
    if (!self.isEnabled()) return;
    if (first) first();
    leaveFor(self, sceneId, kPreScreenFade);
  });
}

}  // namespace dx::game::flow
