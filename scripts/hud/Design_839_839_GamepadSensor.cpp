/*
 * Copies the stored device flag into _GamepadChecker when the scene starts, and that copy decides
 * for the whole scene which of the two input listeners may act. The game attribute and _Gamepad
 * are written together in use(), so the two agree.
 */
#include "scripts/hud/Design_839_839_GamepadSensor.h"

#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

namespace ga = game::ga;

constexpr double kAxisThreshold = 0.15;
constexpr double kTouchOffMs = 100;
}  // namespace

void Design_839_839_GamepadSensor::init() {
  if (game::gameFlag(*this, ga::kIsMobile)) {
    // The rest of init() still runs; once this fires, the isEnabled() tests keep the listeners
    // quiet.
    runLater(kTouchOffMs, [this] { disableThisBehavior(); });
  } else {
    enableJoystick();
    setJoySensitivity(kAxisThreshold);
  }
  if (game::gameFlag(*this, ga::kDebug)) {
    trace("gamepad: " + toText(getGameAttribute(ga::kGamepad)));
    trace("is mobile: " + toText(getGameAttribute(ga::kIsMobile)));
    trace("is paused: " + toText(getGameAttribute(ga::kIsPaused)));
  }
  setAndNotify(_GamepadChecker, game::gameFlag(*this, ga::kGamepad));
  _Gamepad = _GamepadChecker.get();
  // use() leaves _GamepadChecker alone: after a start at false, a mouse press changes nothing.
  addAnyGamepadPressedListener([this](const std::string&) {
    if (isEnabled() && !_GamepadChecker) use(true);
  });
  addMousePressedListener([this] {
    if (isEnabled() && _GamepadChecker) use(false);
  });
}

void Design_839_839_GamepadSensor::use(bool gamepad) {
  setGameAttribute(ga::kGamepad, gamepad);
  setAndNotify(_Gamepad, gamepad);
}

}  // namespace dx
