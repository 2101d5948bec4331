// "DeathSpawner": a dying enemy may leave an item where it fell. The roll is made when the
// enemy starts; 5 rolls in 17 drop one of the three items.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_700_700_DeathSpawner : public ActorScript {
 public:
  explicit Design_700_700_DeathSpawner(Engine& engine);
  void init() override;

  DX_ATTR(double, _Randomizer, "Randomizer", 1);
  DX_ATTR(double, xOffset, "X Offset", 0);
  DX_ATTR(double, yOffset, "Y Offset", 0);
  DX_ATTR(bool, _SpawnIt, "SpawnIt", false);

 private:
  void drop(int itemType);
};

}  // namespace dx
