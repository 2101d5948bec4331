/*
 * Passes the held and just-pressed states of the jump control to the shared jump step, along with
 * jump_. A ladder event only raises a flag, which the next active update clears, landing instead
 * of jumping.
 */
#include "scripts/hero/Design_498_498_Jumping.h"

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

Design_498_498_Jumping::Design_498_498_Jumping(Engine& engine) : ActorScript(engine) {
  event(game::ev::kLadder, [this](const Args&) {
    if (!_Mobile) setAndNotify(_Ladder, true);
  });
}

void Design_498_498_Jumping::init() {
  setAndNotify(_Mobile, game::isMobileNonZero(*this));
  // jumpStep tests _Mobile too, so no jump starts during the 200 ms before disabling.
  if (_Mobile)
    runLater(
        200, [this] { disableThisBehavior(); }, actor);
  setAndNotify(_JumpKey, "Jump");
  addWhenUpdatedListener({}, [this](double, List) { jumpStep(); });
}

void Design_498_498_Jumping::jumpStep() {
  if (!isEnabled() || _Mobile) return;
  if (_Ladder) {
    setAndNotify(_Ladder, false);
    hero::land(*this, jump_);
    return;
  }
  hero::jumpStep(*this, jump_, {isKeyDown(_JumpKey), isKeyPressed(_JumpKey)});
}

}  // namespace dx
