/*
 * Recycles the corpse with a single timer started in init.
 */
#include "scripts/actors/ActorEvents_1282.h"

namespace dx {

void ActorEvents_1282::init() {
  runLater(
      1200, [this] { recycleActor(actor); }, actor);
}

}  // namespace dx
