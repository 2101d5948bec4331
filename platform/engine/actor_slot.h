// The per-actor part of the step: the handlers that run in the actor's own slot, the
// registrations bound to it, this step's contacts and the running tweens.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/tween.h"
#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "platform/script/handlers.h"

namespace dx {

struct Actor::Slot {
  HandlerList<std::function<void(double, List)>> update;
  HandlerList<std::function<void(Collision&)>> collision;
  HandlerList<std::function<void(int)>> mouseOver;
  HandlerList<std::function<void(bool, bool, bool, bool)>> position;
  HandlerList<std::function<void()>> killed, created;
  // Registrations kept elsewhere (timers, key and scene handlers) that go with this actor.
  std::vector<std::shared_ptr<HandlerBase>> bound;
  std::vector<Collision> collisions;
  std::optional<Tween> growX, growY, fade, moveX, moveY;
};

}  // namespace dx
