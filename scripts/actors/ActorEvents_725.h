// The event script of the boss (actor type 725): the enemies' pause block, freezing its gun too;
// at its death it bursts into debris and particles.
#pragma once

#include "scripts/actors/bursting_enemy_events.h"
#include "scripts/actors/enemy_weapon_set.h"

namespace dx {

class ActorEvents_725 : public BurstingEnemyEvents {
 public:
  explicit ActorEvents_725(Engine& engine);

  DX_ENEMY_WEAPON_SET;
};

}  // namespace dx
