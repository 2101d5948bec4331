// The developers' second speed test scene. Its attributes are set by the scene's content;
// nothing reads them and the script does nothing.
#pragma once

#include "platform/script/script.h"

namespace dx {

class SceneEvents_72 : public SceneScript {
 public:
  explicit SceneEvents_72(Engine& engine) : SceneScript(engine) {}

  DX_ATTR(ActorRef, _ElevatorKiller1, "ElevatorKiller1");
  DX_ATTR(Value, _Bloom, "Bloom");
  DX_ATTR(double, _Y, "Y", 5);
  DX_ATTR(double, _OffsetY, "Offset Y", 12);
  DX_ATTR(List, _FGLayers, "FG Layers", makeList({0, 4, 7, 8}));
  DX_ATTR(ActorRef, _Target, "Target");
  DX_ATTR(bool, _InRange, "InRange", false);
  DX_ATTR(double, _enemy, "enemy", 0);
  DX_ATTR(double, _enemybleed, "enemy bleed", 0);
};

}  // namespace dx
