// The developers' pad test: turns pad input on and writes every pad press to the trace,
// as the engine names it ("0, 7", "0, +axis 5", "0, up hat").
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class SceneEvents_138 : public SceneScript {
 public:
  explicit SceneEvents_138(Engine& engine) : SceneScript(engine) {}
  void init() override {
    enableJoystick();
    setJoySensitivity(0.15);
    addAnyGamepadPressedListener([this](const std::string& input) {
      if (isEnabled()) trace(input);
    });
  }
};

}  // namespace dx
