// A dying enemy's drop (actor type 555). It hides while the game is paused (ESC; pad back buttons do not touch it).
// What it gives is the behaviours' that the content attaches.
#pragma once

#include "platform/script/script.h"

namespace dx {

class ActorEvents_555 : public ActorScript {
 public:
  explicit ActorEvents_555(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(ActorRef, _Ammo, "Ammo");
};

}  // namespace dx
