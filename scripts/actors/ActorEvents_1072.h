// The event script of the third zombie (actor type 1072): the enemies' pause block.
#pragma once

#include "scripts/actors/enemy_pause_block.h"

namespace dx {

class ActorEvents_1072 : public EnemyPauseBlock {
 public:
  explicit ActorEvents_1072(Engine& engine);
};

}  // namespace dx
