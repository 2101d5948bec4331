// The event script of the second patrol walker (actor type 516): the enemies' pause block.
// Every half second it tells its sounds whether it is on screen.
#pragma once

#include "scripts/actors/enemy_pause_block.h"

namespace dx {

class ActorEvents_516 : public EnemyPauseBlock {
 public:
  explicit ActorEvents_516(Engine& engine);

 protected:
  void addExtras() override;
};

}  // namespace dx
