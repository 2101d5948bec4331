#include "platform/actor.h"

namespace dx {

Actor* ActorRef::operator->() const {
  static Actor inert;
  return actor_ ? actor_.get() : &inert;
}

bool ActorRef::alive() const { return actor_ && actor_->isAlive(); }

}  // namespace dx
