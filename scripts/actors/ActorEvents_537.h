// The event script of the first zombie (actor type 537): the enemies' pause block, freezing its gun too.
#pragma once

#include "scripts/actors/enemy_pause_block.h"

namespace dx {

class ActorEvents_537 : public EnemyPauseBlock {
 public:
  explicit ActorEvents_537(Engine& engine);
};

}  // namespace dx
