// The event script of the beast (actor type 1213): the enemies' pause block, freezing its gun too.
// Every half second it tells its sounds whether it is on screen.
#pragma once

#include "scripts/actors/enemy_pause_block.h"
#include "scripts/actors/enemy_weapon_set.h"

namespace dx {

class ActorEvents_1213 : public EnemyPauseBlock {
 public:
  explicit ActorEvents_1213(Engine& engine);

  DX_ENEMY_WEAPON_SET;
  DX_ATTR(double, xDirection, "X Direction", 0);
  DX_ATTR(double, yDirection, "Y Direction", 0);

 protected:
  void addExtras() override;
};

}  // namespace dx
