// The event script of the pod (actor type 1092): the enemies' pause block, freezing its gun too.
// At its death it bursts apart.
// It hops at random: about every other second it kicks itself up and drops again 1.2 s later.
#pragma once

#include "scripts/actors/enemy_pause_block.h"

namespace dx {

class ActorEvents_1092 : public EnemyPauseBlock {
 public:
  explicit ActorEvents_1092(Engine& engine);

  DX_ATTR(double, _Random, "Random", 0);
  DX_ATTR(double, xDirection, "X Direction", 0);
  DX_ATTR(double, yDirection, "Y Direction", 0);

 protected:
  void addExtras() override;

 private:
  void hop();
};

}  // namespace dx
