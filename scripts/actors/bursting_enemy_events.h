// The enemy types that burst apart at their death, besides pausing: their burst row and the
// attributes they share, "Mobile" choosing the touch build's counts.
#pragma once

#include "scripts/actors/death_burst.h"
#include "scripts/actors/enemy_pause_block.h"

namespace dx {

class BurstingEnemyEvents : public EnemyPauseBlock {
 public:
  DX_ATTR(double, xDirection, "X Direction", 0);
  DX_ATTR(double, yDirection, "Y Direction", 0);
  DX_ATTR(bool, _Mobile, "Mobile", false);

 protected:
  BurstingEnemyEvents(Engine& engine, Freezes freezes, const DeathBurst& burst);
  Attr<bool>* mobileFlag() override { return &_Mobile; }
};

}  // namespace dx
