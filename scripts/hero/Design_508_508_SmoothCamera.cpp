#include "scripts/hero/Design_508_508_SmoothCamera.h"

#include <cmath>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

namespace {
constexpr double kReconOffset = 150;  // pixels below the smoothed point
}

Design_508_508_SmoothCamera::Design_508_508_SmoothCamera(Engine& engine) : ActorScript(engine) {
  event(game::ev::kReconOn, [this](const Args&) { setAndNotify(_ReconMode, true); });
  event(game::ev::kReconOff, [this](const Args&) { setAndNotify(_ReconMode, false); });
  event(game::ev::kPrefs, [this](const Args&) { readPause(); });
}

void Design_508_508_SmoothCamera::init() {
  setAndNotify(_Mobile, game::isMobileTrue(*this));
  setAndNotify(_auxX, actor->getXCenter());
  setAndNotify(_auxY, actor->getYCenter());
  setAndNotify(_Delay, _Delay + 1);
  // The divisor comes from the content: below 1 the view would overshoot and swing, at 0
  // or NaN it would leave the scene. Such a value follows the hero exactly instead.
  if (!(_Delay >= 1)) {
    trace("Smooth camera: \"Delay\" gives a divisor of " + numberToText(_Delay) + "; using 1");
    setAndNotify(_Delay, 1);
  }
  addWhenUpdatedListener({}, [this](double, List) { follow(); });
  addKeyStateListener("ESC", [this](bool pressed, bool) {
    if (isEnabled() && pressed) readPause();
  });
}

void Design_508_508_SmoothCamera::readPause() { setAndNotify(_Paused, game::gameFlag(*this, game::ga::kIsPaused)); }

void Design_508_508_SmoothCamera::follow() {
  if (!isEnabled()) return;
  setAndNotify(_auxX, (actor->getXCenter() - _auxX) / _Delay + _auxX);
  setAndNotify(_auxY, (actor->getYCenter() - _auxY) / _Delay + _auxY);
  if (_Paused) return;
  moveCamera(_auxX, _ReconMode ? _auxY + kReconOffset : _auxY.get());
}

}  // namespace dx
