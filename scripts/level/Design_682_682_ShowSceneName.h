// Writes the current scene's name in the top left corner of every frame.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Graphics;

class Design_682_682_ShowSceneName : public SceneScript {
 public:
  explicit Design_682_682_ShowSceneName(Engine& engine) : SceneScript(engine) {}
  void init() override;

 private:
  void drawName(Graphics& g);
};

}  // namespace dx
