#include "scripts/hero/Design_785_785_Recon.h"

#include "platform/script/actor.h"
#include "scripts/hero/hero_combat_common.h"

namespace dx {

void Design_785_785_Recon::init() {
  setAndNotify(_Mobile, isTrue(getGameAttribute("IsMobile")));
  addKeyStateListener("Recon", [this](bool pressed, bool) {
    if (!isEnabled() || !pressed || _Mobile) return;
    if (isTrue(getGameAttribute("IsPaused"))) return;
    setAndNotify(_ReconMode, true);
  });
  addKeyStateListener("Recon", [this](bool, bool released) {
    if (isEnabled() && released && !_Mobile) setAndNotify(_ReconMode, false);
  });
  addPropertyChangeListener("_ReconMode", [this](const Value& v) {
    if (isEnabled() && isTrue(v)) shout("_customEvent_ReconON");
  });
  addPropertyChangeListener("_ReconMode", [this](const Value& v) {
    if (isEnabled() && !isTrue(v)) shout("_customEvent_ReconOFF");
  });
  addAnyKeyPressedListener([this](const KeyEvent&) {
    if (cheat("G")) flipGravity();
  });
  addAnyKeyPressedListener([this](const KeyEvent&) {
    if (cheat("S")) setGameAttribute("Flares", hero::countAttribute(*this, "Flares") + 100);
  });
  addAnyKeyPressedListener([this](const KeyEvent&) {
    if (cheat("H")) actor->disableBehavior("HealthManager_Hero");
  });
}

bool Design_785_785_Recon::cheat(const char* control) const {
  return isEnabled() && isTrue(getGameAttribute("Debug")) && isKeyDown(control);
}

void Design_785_785_Recon::flipGravity() {
  setAndNotify(_Gravity, !_Gravity);
  runLater(100, [this] {
    actor->setIgnoreGravity(!_Gravity);
    runLater(100, [this] { trace(std::string("GRAVITY:  ") + (_Gravity ? "true" : "false")); }, actor);
  }, actor);
}

}  // namespace dx
