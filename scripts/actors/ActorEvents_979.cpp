#include "scripts/actors/ActorEvents_979.h"

#include "platform/script/actor.h"

namespace dx {

void ActorEvents_979::init() {
  if (isBehaviorEnabledForScene("PlaySFX")) playSound(getSound(1147));
  actor->makeAlwaysSimulate(true);
  runLater(1000, [this] { recycleActor(actor); }, actor);
}

}  // namespace dx
