// "Gamepad Sensor": keeps the game attribute "Gamepad" on the device the player last used. A
// pad button makes it true, a mouse press (which also carries touches) false; screens read
// it when they start to show pad or keyboard labels. Within one visit "Gamepad" only moves
// away from its value at the scene's start. It also switches pad input on for the desktop;
// on touch builds it switches itself off.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_839_839_GamepadSensor : public SceneScript {
 public:
  explicit Design_839_839_GamepadSensor(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(bool, _GamepadChecker, "GamepadChecker", false);
  // The device in use now, offered to the HUD and the bindings, which ask this behaviour for
  // it after a pad button so that their pad labels follow within the scene.
  DX_ATTR(bool, _Gamepad, "Gamepad", false);

 private:
  void use(bool gamepad);
};

}  // namespace dx
