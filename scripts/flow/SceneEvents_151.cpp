#include "scripts/flow/SceneEvents_151.h"

#include "scripts/common/keys.h"
#include "scripts/flow/flow_common.h"
#include "scripts/flow/pre_screen.h"

namespace dx {

void SceneEvents_151::init() {
  // "Gamepad" is left as it stands: the pad sensor has set it on a pad player's first press,
  // and a keyboard player must meet the tutorial's prompts with his own keys in them.
  runPeriodically(kWaitMs, [this] {
    if (isEnabled()) game::flow::tapSpace(*this);
  });
  game::flow::leaveOnAnyKey(*this, game::flow::scene::kTutorial, [this] {
    setGameAttribute(game::ga::kTutorialIndex, 0);
    loadAtlas(kTutorialAtlas);
  });
}

}  // namespace dx
