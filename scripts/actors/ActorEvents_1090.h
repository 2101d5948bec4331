// A dying enemy's drop (actor type 1090). It hides while the game is paused (ESC; pad back buttons do not touch it).
// What it gives is the behaviours' that the content attaches.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_1090 : public ActorScript {
 public:
  explicit ActorEvents_1090(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(ActorRef, _Ammo, "Ammo");
};

}  // namespace dx
