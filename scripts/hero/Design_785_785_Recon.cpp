/*
 * Keeps _ReconMode in step with the key and leaves the shouting to listeners on that attribute, so
 * the key handlers do not shout themselves. The developer keys are tested with isKeyDown inside
 * listeners for any key press, each behind the same cheat() test.
 */
#include "scripts/hero/Design_785_785_Recon.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

void Design_785_785_Recon::init() {
  setAndNotify(_Mobile, game::isMobileTrue(*this));
  addKeyStateListener("Recon", [this](bool pressed, bool) {
    if (!isEnabled() || !pressed || _Mobile) return;
    if (game::gameFlag(*this, game::ga::kIsPaused)) return;
    setAndNotify(_ReconMode, true);
  });
  // Unlike the press, the release is not held back by a pause, so letting go while paused still
  // ends the recon view.
  addKeyStateListener("Recon", [this](bool, bool released) {
    if (isEnabled() && released && !_Mobile) setAndNotify(_ReconMode, false);
  });
  onChange(_ReconMode, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) shout(game::ev::kReconOn);
  });
  onChange(_ReconMode, [this](const Value& v) {
    if (isEnabled() && !isTrue(v)) shout(game::ev::kReconOff);
  });
  addAnyKeyPressedListener([this](const KeyEvent&) {
    if (cheat("G")) flipGravity();
  });
  addAnyKeyPressedListener([this](const KeyEvent&) {
    if (cheat("S")) setGameAttribute(game::ga::kFlares, game::countAttribute(*this, game::ga::kFlares) + 100);
  });
  addAnyKeyPressedListener([this](const KeyEvent&) {
    if (cheat("H")) actor->disableBehavior(game::bh::kHealthManagerHero);
  });
}

bool Design_785_785_Recon::cheat(const char* control) const {
  return isEnabled() && game::gameFlag(*this, game::ga::kDebug) && isKeyDown(control);
}

void Design_785_785_Recon::flipGravity() {
  setAndNotify(_Gravity, !_Gravity);
  runLater(
      100,
      [this] {
        // _Gravity is read when the timer runs, not when the key is pressed, so two flips within
        // 100 ms both apply the last value.
        actor->setIgnoreGravity(!_Gravity);
        runLater(
            100, [this] { trace(std::string("GRAVITY:  ") + (_Gravity ? "true" : "false")); }, actor);
      },
      actor);
}

}  // namespace dx
