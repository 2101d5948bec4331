/*
 * Leaves removal off the screen to the engine and recycles the projectile on contact, provided the
 * script is enabled.
 */
#include "scripts/actors/ActorEvents_757.h"

#include "platform/script/actor.h"
#include "platform/script/collision.h"

namespace dx {

void ActorEvents_757::init() {
  actor->killSelfAfterLeavingScreen();
  addCollisionListener(actor, [this](Collision&) {
    if (isEnabled()) recycleActor(actor);
  });
}

}  // namespace dx
