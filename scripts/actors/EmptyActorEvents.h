// The event script of every actor type that has nothing to do: heroes, menu pieces, props,
// pictures and the like. It drops every custom event sent to its actor; the actor's other
// behaviours still hear them. One class serves all these types, each under its own name.
#pragma once

#include "platform/script/script.h"

namespace dx {

class EmptyActorEvents : public ActorScript {
 public:
  explicit EmptyActorEvents(Engine& engine) : ActorScript(engine) {}
  void init() override {}
  void forwardMessage(const std::string&) override {}
};

// The actor types whose event script is the empty one.
extern const int kEmptyActorEventTypes[84];

}  // namespace dx
