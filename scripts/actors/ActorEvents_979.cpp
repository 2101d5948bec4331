/*
 * Plays the explosion's sound if the scene has its sound behaviour on, and recycles the actor
 * after 1000 ms either way.
 */
#include "scripts/actors/ActorEvents_979.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"

namespace dx {

void ActorEvents_979::init() {
  if (isBehaviorEnabledForScene(game::bh::kPlaySfx)) playSound(getSound(1147));
  actor->makeAlwaysSimulate(true);
  runLater(
      1000, [this] { recycleActor(actor); }, actor);
}

}  // namespace dx
