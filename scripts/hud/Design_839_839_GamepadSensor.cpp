#include "scripts/hud/Design_839_839_GamepadSensor.h"

namespace dx {

namespace {
constexpr double kAxisThreshold = 0.15;
constexpr double kTouchOffMs = 100;
}  // namespace

void Design_839_839_GamepadSensor::init() {
  if (isTrue(getGameAttribute("IsMobile"))) {
    runLater(kTouchOffMs, [this] { disableThisBehavior(); });
  } else {
    enableJoystick();
    setJoySensitivity(kAxisThreshold);
  }
  if (isTrue(getGameAttribute("Debug"))) {
    trace("gamepad: " + toText(getGameAttribute("Gamepad")));
    trace("is mobile: " + toText(getGameAttribute("IsMobile")));
    trace("is paused: " + toText(getGameAttribute("IsPaused")));
  }
  setAndNotify(_GamepadChecker, isTrue(getGameAttribute("Gamepad")));
  _Gamepad = _GamepadChecker.get();
  addAnyGamepadPressedListener([this](const std::string&) {
    if (isEnabled() && !_GamepadChecker) use(true);
  });
  addMousePressedListener([this] {
    if (isEnabled() && _GamepadChecker) use(false);
  });
}

void Design_839_839_GamepadSensor::use(bool gamepad) {
  setGameAttribute("Gamepad", gamepad);
  setAndNotify(_Gamepad, gamepad);
}

}  // namespace dx
