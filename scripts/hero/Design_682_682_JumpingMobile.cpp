#include "scripts/hero/Design_682_682_JumpingMobile.h"

#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

Design_682_682_JumpingMobile::Design_682_682_JumpingMobile(Engine& engine) : ActorScript(engine) {
  event(game::ev::kJumpOn, [this](const Args&) { button(true); });
  event(game::ev::kJumpOff, [this](const Args&) { button(false); });
  event(game::ev::kHealthDepleted, [this](const Args&) {
    if (_Mobile && _HeroAlive) setAndNotify(_HeroAlive, false);
  });
}

void Design_682_682_JumpingMobile::init() {
  setAndNotify(_Mobile, game::isMobileNonZero(*this));
  if (!_Mobile)
    runLater(
        200, [this] { disableThisBehavior(); }, actor);
  addWhenUpdatedListener({}, [this](double, List) {
    // The button has no edge of its own: every step it is held in the air starts a buffer.
    if (isEnabled() && _Mobile) hero::jumpStep(*this, jump_, {_Jump, _Jump});
  });
}

// After the hero's death the button is ignored, and "Jump" keeps what it held.
void Design_682_682_JumpingMobile::button(bool held) {
  if (_HeroAlive) setAndNotify(_Jump, held);
}

}  // namespace dx
