/*
 * Times the credits with two nested timers, leaving 132 seconds after entry.
 */
#include "scripts/flow/SceneEvents_137.h"

#include "scripts/common/keys.h"
#include "scripts/flow/flow_common.h"

namespace dx {

void SceneEvents_137::init() {
  fadeInForAllSounds(kFadeSeconds);
  runLater(kRollMs, [this] {
    fadeOutForAllSounds(kFadeSeconds);
    runLater(kFadeOutMs, [this] { game::flow::leaveFor(*this, game::flow::scene::kPreMain, kLeaveFade); });
  });
  // Clears the flag that the victory screen set on confirming.
  setGameAttribute(game::ga::kMapOver, false);
}

}  // namespace dx
