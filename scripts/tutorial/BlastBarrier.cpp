/*
 * A listener registered once at init recycles the barrier when an actor with the explosion's type
 * id touches it.
 */
#include "scripts/tutorial/BlastBarrier.h"

#include "platform/script/actor.h"
#include "platform/script/collision.h"

namespace dx {

namespace {
constexpr int kExplosionType = 979;
}  // namespace

void BlastBarrier::init() {
  if (!_Barrier.get()) {
    trace("Error in " + behaviourName() + ": Cannot add listener function to null actor.");
    return;
  }
  addCollisionListener(_Barrier, [this](Collision& c) {
    if (!isEnabled() || !c.otherActor) return;
    const ActorType* type = c.otherActor->getType();
    // The alive test makes any further contact after the barrier is gone do nothing.
    if (type && type->id == kExplosionType && _Barrier.get().alive()) recycleActor(_Barrier);
  });
}

}  // namespace dx
