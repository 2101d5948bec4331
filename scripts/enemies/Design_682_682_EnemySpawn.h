// Makes its actor a spawner: once a period it puts out one actor of the given type at its
// centre, shifted by the offsets, with the spawn sound.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_682_682_EnemySpawn : public ActorScript {
 public:
  explicit Design_682_682_EnemySpawn(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(double, xOffset, "X Offset", 0);
  DX_ATTR(double, yOffset, "Y Offset", 0);
  DX_ATTR(bool, _Eject, "Eject", false);
  DX_ATTR(double, _SpawnTimer, "Spawn Timer", 5.0);
  DX_ATTR(const ActorType*, _SpawnActor, "Spawn Actor", nullptr);
};

}  // namespace dx
