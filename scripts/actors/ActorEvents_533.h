// The event script of the counted enemy (actor type 533): the enemies' pause block;
// at its death it bursts into particles.
#pragma once

#include "scripts/actors/bursting_enemy_events.h"

namespace dx {

class ActorEvents_533 : public BurstingEnemyEvents {
 public:
  explicit ActorEvents_533(Engine& engine);
};

}  // namespace dx
