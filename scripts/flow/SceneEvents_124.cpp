/*
 * Lets the timer tap space, so that waiting ends the same way as pressing a key.
 */
#include "scripts/flow/SceneEvents_124.h"

#include "scripts/flow/flow_common.h"
#include "scripts/flow/pre_screen.h"

namespace dx {

void SceneEvents_124::init() {
  runLater(kWaitMs, [this] { game::flow::tapSpace(*this); });
  game::flow::leaveOnAnyKey(*this, game::flow::scene::kOps);
}

}  // namespace dx
