/*
 * Taps space for the player after a second. The repeating timer checks the pause again each
 * second, so a game resumed later still moves on.
 */
#include "scripts/flow/SceneEvents_126.h"

#include "scripts/flow/flow_common.h"
#include "scripts/flow/pre_screen.h"

namespace dx {

void SceneEvents_126::init() {
  if (!isPaused()) runLater(kWaitMs, [this] { game::flow::tapSpace(*this); });
  runPeriodically(kWaitMs, [this] {
    if (isEnabled() && !isPaused()) game::flow::tapSpace(*this);
  });
  game::flow::leaveOnAnyKey(*this, game::flow::scene::kMainMenu);
}

}  // namespace dx
