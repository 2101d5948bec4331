// The event script of the second bursting boss (actor type 967): the enemies' pause block, freezing its gun too;
// at its death it bursts into debris and an explosion (desktop only).
#pragma once

#include "scripts/actors/bursting_enemy_events.h"

namespace dx {

class ActorEvents_967 : public BurstingEnemyEvents {
 public:
  explicit ActorEvents_967(Engine& engine);
};

}  // namespace dx
