// The event script of the animal (actor type 961): the enemies' pause block.
// A hero's bullet stuns it: its animal AI is off for 300 ms.
#pragma once

#include "scripts/actors/enemy_pause_block.h"

namespace dx {

class ActorEvents_961 : public EnemyPauseBlock {
 public:
  explicit ActorEvents_961(Engine& engine);

 protected:
  void addExtras() override;
};

}  // namespace dx
