/*
 * Recycles a projectile that touches one of two scenery groups while its script is enabled.
 */
#include "scripts/actors/projectile_stops.h"

#include "platform/script/actor.h"
#include "platform/script/collision.h"

namespace dx {

void addStopAtScenery(ActorScript& self) {
  ActorScript* s = &self;
  // Each group gets its own listener, which holds its number by value.
  for (int group : {1, 22})
    self.addCollisionListener(self.actor, [s, group](Collision& c) {
      if (s->isEnabled() && c.otherActor->getGroup() == s->getActorGroup(group)) s->recycleActor(c.thisActor);
    });
}

}  // namespace dx
