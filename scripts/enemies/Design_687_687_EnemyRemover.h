// A scene behaviour that some missions carry and that does nothing.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_687_687_EnemyRemover : public SceneScript {
 public:
  explicit Design_687_687_EnemyRemover(Engine& engine) : SceneScript(engine) {}
  void init() override {}
};

}  // namespace dx
