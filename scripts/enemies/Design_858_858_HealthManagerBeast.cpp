#include "scripts/enemies/Design_858_858_HealthManagerBeast.h"

namespace dx {

void Design_858_858_HealthManagerBeast::init() {
  setGameAttribute("EnemyHealth", _InitialHealth.get());
  // One trace line per second at most, however often "5" is pressed.
  addKeyStateListener("5", [this](bool pressed, bool) {
    if (!isEnabled() || !pressed || _FlareHit) return;
    setAndNotify(_FlareHit, true);
    runLater(
        1000, [this] { setAndNotify(_FlareHit, false); }, actor);
  });
  onChange(_FlareHit, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) trace("HEALTH:  " + numberToText(_Health));
  });
}

}  // namespace dx
