// The event script of the second zombie (actor type 1070): the enemies' pause block.
#pragma once

#include "scripts/actors/enemy_pause_block.h"

namespace dx {

class ActorEvents_1070 : public EnemyPauseBlock {
 public:
  explicit ActorEvents_1070(Engine& engine);
};

}  // namespace dx
