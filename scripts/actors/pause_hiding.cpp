/*
 * Matches an item's alpha to the pause flag at the moment a pause input arrives. The attribute is
 * filled first, and the listeners then read the actor through it.
 */
#include "scripts/actors/pause_hiding.h"

#include "platform/script/actor.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

void showPauseState(ActorScript& self, const ActorRef& ammo) {
  // An item off the screen keeps the alpha it had.
  if (!ammo->isOnScreen()) return;
  ammo->setAlpha(game::gameFlag(self, game::ga::kIsPaused) ? 0 : 1);
}

}  // namespace

// The listeners keep plain pointers to the script and its attribute, so both must live as long as
// the listeners do.
void addPauseHiding(ActorScript& self, Attr<ActorRef>& ammo, bool padBackButtons) {
  self.setAndNotify(ammo, self.actor.get());
  ActorScript* s = &self;
  Attr<ActorRef>* a = &ammo;
  self.addKeyStateListener("ESC", [s, a](bool pressed, bool) {
    if (s->isEnabled() && pressed) showPauseState(*s, a->get());
  });
  // This key counts on the touch build alone, while ESC is heard on both.
  self.addKeyStateListener("MobilePause", [s, a](bool pressed, bool) {
    if (s->isEnabled() && pressed && game::isMobileTrue(*s)) showPauseState(*s, a->get());
  });
  if (padBackButtons)
    self.addAnyGamepadPressedListener([s, a](const std::string& button) {
      if (s->isEnabled() && game::isPadBack(button)) showPauseState(*s, a->get());
    });
}

}  // namespace dx
