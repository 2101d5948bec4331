/*
 * Lets an empty ActorRef be used like a full one, through one shared inert Actor.
 */
#include "platform/actor.h"

namespace dx {

struct Actor::Slot {};

Actor::~Actor() = default;

Actor* ActorRef::operator->() const {
  static Actor inert;
  return actor_ ? actor_.get() : &inert;
}

// Tests actor_ directly, since the inert actor would call itself alive.
bool ActorRef::alive() const { return actor_ && actor_->isAlive(); }

}  // namespace dx
