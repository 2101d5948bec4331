#include "scripts/actors/ActorEvents_1067.h"

#include "platform/script/actor.h"

namespace dx {

void ActorEvents_1067::init() {
  runLater(
      2000,
      [this] {
        // The blast rises from where the grenade lies.
        createRecycledActor(getActorType(979), actor->getX(true) - 48, actor->getY(true) - 150, FRONT);
        recycleActor(actor);
      },
      actor);
}

}  // namespace dx
