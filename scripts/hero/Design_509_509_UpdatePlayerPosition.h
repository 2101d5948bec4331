// Publishes the hero's top-left corner, rounded half up, as "Player X" and "Player Y" once
// per step; the enemies aim at that point.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_509_509_UpdatePlayerPosition : public ActorScript {
 public:
  explicit Design_509_509_UpdatePlayerPosition(Engine& engine) : ActorScript(engine) {}
  void init() override;
};

}  // namespace dx
