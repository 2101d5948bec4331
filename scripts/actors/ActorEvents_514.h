// The event script of the patrol walker (actor type 514): the enemies' pause block.
// Every half second it tells its sounds whether it is on screen.
#pragma once

#include "scripts/actors/enemy_pause_block.h"

namespace dx {

class ActorEvents_514 : public EnemyPauseBlock {
 public:
  explicit ActorEvents_514(Engine& engine);

 protected:
  void addExtras() override;
};

}  // namespace dx
