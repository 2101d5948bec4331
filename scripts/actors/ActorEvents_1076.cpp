/*
 * Listens for contacts between group 32 and each of groups 0, 4 and 27, and shouts kElevatorKill
 * to the other actor of the collision while enabled.
 */
#include "scripts/actors/ActorEvents_1076.h"

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/common/keys.h"

namespace dx {

void ActorEvents_1076::init() {
  const int crusher = getActorGroup(32).id + GROUP_OFFSET;
  for (int victims : {0, 4, 27})
    addSceneCollisionListener(crusher, getActorGroup(victims).id + GROUP_OFFSET, [this](Collision& c) {
      if (isEnabled()) c.otherActor->shout(game::ev::kElevatorKill);
    });
}

}  // namespace dx
