// A scene behaviour that leaves for "PreMain" (and so the title menu) two seconds after the
// scene starts.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_279_279_ReturntoMainSceneAfterTime : public SceneScript {
 public:
  explicit Design_279_279_ReturntoMainSceneAfterTime(Engine& engine) : SceneScript(engine) {}
  void init() override;
};

}  // namespace dx
