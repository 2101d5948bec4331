// A dying enemy's drop (actor type 527). It hides while the game is paused (ESC; so do the pad back buttons).
// What it gives is the behaviours' that the content attaches.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_527 : public ActorScript {
 public:
  explicit ActorEvents_527(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(ActorRef, _Ammo, "Ammo");
};

}  // namespace dx
