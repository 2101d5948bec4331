/*
 * Creates a pooled actor and stores it at once, before another creation can replace the
 * last-created one.
 */
#include "scripts/ops/hub_actors.h"

namespace dx::ops {

ActorRef createInto(Script& self, Attr<ActorRef>& into, int type, double x, double y, int layer) {
  self.createRecycledActor(self.getActorType(type), x, y, layer);
  self.setAndNotify(into, self.getLastCreatedActor());
  return into;
}

}  // namespace dx::ops
