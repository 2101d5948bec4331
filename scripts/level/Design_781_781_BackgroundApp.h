// Listens to the window losing and regaining focus. The game takes no action on either;
// the listeners only keep the hook in place for the scenes that carry this behaviour.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_781_781_BackgroundApp : public SceneScript {
 public:
  explicit Design_781_781_BackgroundApp(Engine& engine) : SceneScript(engine) {}
  void init() override;
};

}  // namespace dx
