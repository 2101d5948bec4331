// Bounds a shot's life: it goes a second after it was fired or once it leaves the screen,
// and it is hidden once it has slowed to a crawl.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_682_682_BulletDeath : public ActorScript {
 public:
  explicit Design_682_682_BulletDeath(Engine& engine) : ActorScript(engine) {}
  void init() override;

  DX_ATTR(ActorRef, _bullet, "bullet");
  DX_ATTR(bool, _goRight, "goRight", false);
  DX_ATTR(ActorRef, _Hero, "Hero");
};

}  // namespace dx
