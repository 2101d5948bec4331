// The event script of the bursting boss (actor type 963): the enemies' pause block, freezing its gun too;
// at its death it bursts into debris and an explosion.
#pragma once

#include "scripts/actors/bursting_enemy_events.h"

namespace dx {

class ActorEvents_963 : public BurstingEnemyEvents {
 public:
  explicit ActorEvents_963(Engine& engine);
};

}  // namespace dx
