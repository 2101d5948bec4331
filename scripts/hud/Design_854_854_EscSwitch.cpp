#include "scripts/hud/Design_854_854_EscSwitch.h"

#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

namespace ga = game::ga;
namespace ev = game::ev;

constexpr double kArmMs = 1000;
constexpr double kCrossfadeSeconds = 0.1;
}  // namespace

void Design_854_854_EscSwitch::init() {
  runLater(kArmMs, [this] {
    if (isEnabled()) setAndNotify(_SceneStarted, true);
  });
  const std::string scene = getCurrentSceneName();
  setGameAttribute(ga::kSceneName, scene == game::scene::nameOf(game::scene::kTutorial) ? std::string("0") : scene);
  setAndNotify(_Mobile, game::gameFlag(*this, ga::kIsMobile));
  setGameAttribute(ga::kCentralStationReferrer, getGameAttribute(ga::kSceneName));

  addAnyKeyPressedListener([this](const KeyEvent&) {
    if (isEnabled() && isKeyDown("ESC") && _SceneStarted && _ESC) leave();
  });
  addAnyKeyPressedListener([this](const KeyEvent& e) {
    if (isEnabled() && !e.fromPad() && isPauseKey(e.keyCode) && _SceneStarted) togglePause();
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!isEnabled()) return;
    if (game::isPadStart(button) && _SceneStarted) {
      togglePause();
      shoutToScene(ev::kPrefs);
    }
    if (game::isPadBack(button) && _SceneStarted && _ESC) leave();
  });
}

// The key that went down is one of "P"'s own. Only that press toggles: another key pressed
// while "P" is held must not pause or resume the game behind the player's back.
bool Design_854_854_EscSwitch::isPauseKey(int keyCode) const {
  if (!isKeyDown("P")) return false;
  List keys = getControlKeys("P");
  if (!keys) return false;
  for (const Value& k : *keys)
    if (asNumber(k) == keyCode) return true;
  return false;
}

void Design_854_854_EscSwitch::togglePause() { setGameAttribute(ga::kIsPaused, !game::gameFlag(*this, ga::kIsPaused)); }

void Design_854_854_EscSwitch::leave() {
  setAndNotify(_ESC, false);
  if (_Mobile && isTrue(getGameAttribute("CreatedJoystick"))) {
    // The touch walker's on-screen joystick goes with the scene; the desktop has none.
    removeJoystick(game::kHeroJoystick);
    setGameAttribute("CreatedJoystick", false);
  }
  stopAllSounds();
  switchScene(Value(game::scene::kPrefs), Transition{}, createCrossfadeTransition(kCrossfadeSeconds));
}

}  // namespace dx
