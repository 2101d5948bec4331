/*
 * Matches an actor by type id or group id; a null actor matches nothing, and one without a type is
 * judged by its group.
 */
#include "scripts/common/actors.h"

#include "platform/script/actor.h"

namespace dx::game {

bool isTypeOrGroup(const ActorRef& actor, int id) {
  if (!actor) return false;
  const ActorType* type = actor->getType();
  return (type && type->id == id) || actor->getGroup().id == id;
}

}  // namespace dx::game
