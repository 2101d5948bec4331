// The barrier that step 6 sends the player to blow up: the blast of a grenade that reaches
// it breaks it, which is the death step 7 waits for. Nothing else breaks it, so the hero
// cannot walk on without the grenade. A scene behaviour of the tutorial, pointed at the
// barrier by the scene data.
#pragma once

#include "platform/script/script.h"

namespace dx {

class BlastBarrier : public SceneScript {
 public:
  explicit BlastBarrier(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(ActorRef, _Barrier, "Barrier");
};

}  // namespace dx
