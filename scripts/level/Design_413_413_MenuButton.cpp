#include "scripts/level/Design_413_413_MenuButton.h"

#include <cmath>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"

namespace dx {

Design_413_413_MenuButton::Design_413_413_MenuButton(Engine& engine) : ActorScript(engine) {
  event("_customEvent_Press", [this](const Args&) { press(); });
  event("_customEvent_Release", [this](const Args&) { release(); });
  event("_customEvent_Enter", [this](const Args&) { enter(); });
  event("_customEvent_Exit", [this](const Args&) { exit(); });
}

void Design_413_413_MenuButton::init() {
  checkFadeTime();
  actor->anchorToScreen();
  showAnimation(_NormalAnimation);
  addMouseOverActorListener(actor, [this](int state) {
    if (isEnabled() && state == kPressed) press();
  });
  addMouseOverActorListener(actor, [this](int state) {
    if (!isEnabled() || state != kReleased) return;
    release();
    saveAndSwitch();
  });
  addMouseOverActorListener(actor, [this](int state) {
    if (isEnabled() && state == kEntered) enter();
  });
  addMouseOverActorListener(actor, [this](int state) {
    if (isEnabled() && state == kExited) exit();
  });
}

void Design_413_413_MenuButton::press() {
  simulateKeyPress(_Control);
  showAnimation(_PressedAnimation);
  setAndNotify(_Down, true);
}

void Design_413_413_MenuButton::release() {
  if (_Down) simulateKeyRelease(_Control);
  showAnimation(_NormalAnimation);
  setAndNotify(_Down, false);
}

void Design_413_413_MenuButton::enter() {
  if (_AllowSlide && isMouseDown()) {
    press();
    return;
  }
  showAnimation(_NormalAnimation);
}

void Design_413_413_MenuButton::exit() {
  // Without slide the control stays held: only a press and release on the button lets go.
  if (_AllowSlide && _Down) simulateKeyRelease(_Control);
  showAnimation(_NormalAnimation);
  setAndNotify(_Down, false);
}

void Design_413_413_MenuButton::saveAndSwitch() {
  // Every release over the button saves, wherever it leads. The switch waits for the save;
  // a failed write still switches, so the player is never stuck on the menu (the store in
  // memory is unharmed). A button without a target scene is refused, with a trace, by the
  // scene switch itself.
  saveGame(game::kSaveSlot, [this](bool) {
    switchScene(Value(_SceneSwitcher.get()), createFadeOut(_FadeTime), createFadeIn(_FadeTime));
    if (_StopMusic) stopSoundOnChannel(kStopChannel);
  });
}

void Design_413_413_MenuButton::checkFadeTime() {
  // The fade comes from the content: a negative, non-numeric or absurd length would leave
  // the fade undefined, so it falls back to the usual fade.
  double fade = _FadeTime;
  if (std::isfinite(fade) && fade >= 0 && fade <= kMaxFadeTime) return;
  trace("Menu Button: Fade Time " + toText(_FadeTime.toValue()) + " is not a length from 0 to " +
        toText(Value(kMaxFadeTime)) + " seconds; using " + toText(Value(kDefaultFadeTime)));
  _FadeTime = kDefaultFadeTime;
}

void Design_413_413_MenuButton::showAnimation(const std::string& name) {
  // An animation the content leaves unset keeps the current look.
  if (!name.empty()) actor->setAnimation(name);
}

}  // namespace dx
