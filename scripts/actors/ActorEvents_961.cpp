/*
 * Adds a short stun to the shared pause block: a contact listener switches the animal's AI off and
 * a timer switches it back on.
 */
#include "scripts/actors/ActorEvents_961.h"

#include "platform/script/actor.h"
#include "platform/script/collision.h"

namespace dx {

ActorEvents_961::ActorEvents_961(Engine& engine) : EnemyPauseBlock(engine, Freezes::MovementAndAi) {}

void ActorEvents_961::addExtras() {
  addCollisionListener(actor, [this](Collision& c) {
    if (!isEnabled()) return;
    const ActorRef& other = c.otherActor;
    // Type or group 435 will do, and an actor without a type is judged by its group.
    const bool bullet = (other->getType() && other->getType()->id == 435) || other->getGroup().id == 435;
    if (!bullet) return;
    c.thisActor->disableBehavior("Animal_AI");
    // Hits do not add up: after a second one at 200 ms, the first timer still restores the AI at
    // 300 ms.
    runLater(
        300, [this] { actor->enableBehavior("Animal_AI"); }, actor);
  });
}

}  // namespace dx
