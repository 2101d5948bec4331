// The event script of the second counted enemy (actor type 539): the enemies' pause block;
// at its death it bursts into particles.
#pragma once

#include "scripts/actors/bursting_enemy_events.h"

namespace dx {

class ActorEvents_539 : public BurstingEnemyEvents {
 public:
  explicit ActorEvents_539(Engine& engine);
};

}  // namespace dx
