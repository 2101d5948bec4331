/*
 * Runs the pad focus and the two buttons for a derived screen, which supplies padReplay,
 * padContinue and, if needed, buttonsLocked. _GamepadNext holds the focus, true for CONTINUE, and
 * _GamepadCalc is a trigger: setting it true redraws the focus, and its listener sets it back. The
 * derived screen calls createButtons before anything that places or dims them, since those methods
 * use both actors unchecked.
 */
#include "scripts/flow/two_button_screen.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/flow/flow_common.h"

namespace dx::game::flow {

namespace {
constexpr const char* kIdle = "1";
constexpr const char* kFocused = "3";
constexpr const char* kToReplay[] = {"0, left hat", "0, 13", "0, 2"};
constexpr const char* kToContinue[] = {"0, right hat", "0, 14", "0, 1"};

template <size_t N>
bool isOneOf(const std::string& button, const char* const (&names)[N]) {
  for (const char* n : names)
    if (button == n) return true;
  return false;
}
}  // namespace

bool TwoButtonScreen::isConfirm(const std::string& button) { return game::isPadStart(button); }

void TwoButtonScreen::createButtons() {
  const ActorType* type = getActorType(kMenuButton);
  createRecycledActor(type, 0, 0, BACK);
  // Must be read before the second creation, which replaces the last created actor.
  setAndNotify(_PlayAgain, getLastCreatedActor());
  createRecycledActor(type, 0, 0, BACK);
  setAndNotify(_Continue, getLastCreatedActor());
}

void TwoButtonScreen::placeButtons() {
  const double w = getScreenWidth();
  // The buttons are centred on a quarter and three quarters of the width: on a stage 480 wide, on
  // 120 and 360.
  _PlayAgain->setX(w * 0.5 - w * 0.25 - _PlayAgain->getWidth() * 0.5);
  _Continue->setX(w * 0.5 + w * 0.25 - _Continue->getWidth() * 0.5);
}

void TwoButtonScreen::setLook(double playAgainAlpha, double continueAlpha) {
  // The animation follows _GamepadNext even when both alphas are 1, so with the pad off the last
  // focused button keeps its focused picture.
  _PlayAgain->setAnimation(_GamepadNext ? kIdle : kFocused);
  _Continue->setAnimation(_GamepadNext ? kFocused : kIdle);
  _PlayAgain->setAlpha(playAgainAlpha);
  _Continue->setAlpha(continueAlpha);
}

void TwoButtonScreen::showFocus() {
  if (_GamepadNext)
    setLook(kDimmed, 1);
  else
    setLook(1, kDimmed);
}

void TwoButtonScreen::registerFocusListeners() {
  onChange(_GamepadCalc, [this](const Value& v) {
    if (!isEnabled() || !isTrue(v)) return;
    if (_Gamepad) showFocus();
    // This reset notifies the same listener again; the isTrue test above ends that second call.
    setAndNotify(_GamepadCalc, false);
  });
  onChange(_Gamepad, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) showFocus();
  });
  // Pad navigation going off makes both buttons opaque again.
  onChange(_Gamepad, [this](const Value& v) {
    if (isEnabled() && !isTrue(v)) setLook(1, 1);
  });
}

void TwoButtonScreen::registerPadHandlers() {
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!isEnabled()) return;
    traceInput(button);
    if (_Gamepad) navigate(button);
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!isEnabled() || !_Gamepad || !isConfirm(button) || isTransitioning() || buttonsLocked()) return;
    if (_GamepadNext)
      padContinue();
    else
      padReplay();
  });
  // Works even while _Gamepad is false, which is how a pad first used on this screen gets noticed.
  // The sensor is asked kPadCheckMs after the press.
  addAnyGamepadPressedListener([this](const std::string&) {
    if (!isEnabled()) return;
    runLater(kPadCheckMs, [this] {
      if (isTrue(getValueForScene(bh::kGamepadSensor, "_Gamepad"))) setAndNotify(_Gamepad, true);
    });
  });
}

void TwoButtonScreen::navigate(const std::string& button) {
  // The two lists share no name, so one press moves the focus at most once, and pressing towards
  // the focused button leaves it there.
  if (isOneOf(button, kToReplay) && _GamepadNext) setAndNotify(_GamepadNext, false);
  if (isOneOf(button, kToContinue) && !_GamepadNext) setAndNotify(_GamepadNext, true);
  // Set on every press, moved or not, so the focus is redrawn each time.
  setAndNotify(_GamepadCalc, true);
}

void TwoButtonScreen::traceInput(const std::string& button) const {
  if (!debugOn(*this)) return;
  debugTrace(*this, "gamepad: ", ga::kGamepad);
  trace("input: " + button);
  debugTrace(*this, "is mobile: ", ga::kIsMobile);
  debugTrace(*this, "is paused: ", ga::kIsPaused);
}

void TwoButtonScreen::drawButtonLabels(Graphics& g) const {
  const Font* font = getFont(kTitleFont);
  const double w = getScreenWidth();
  g.setColor(0xFFFFFF);
  g.setFont(font);
  g.drawString("REPLAY", w * 0.25 - textWidth(*this, font, "REPLAY") * 0.5, kLabelY);
  g.drawString("CONTINUE", w * 0.75 - textWidth(*this, font, "CONTINUE") * 0.5, kLabelY);
}

}  // namespace dx::game::flow
