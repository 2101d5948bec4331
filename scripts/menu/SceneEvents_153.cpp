/*
 * Sets up the vote prompt in init, then only reacts: to drawing, mouse presses, pad presses and
 * changes of its own attributes. A pad press moves the focus in _GamepadNext and raises
 * _GamepadCalc; the listener on that flag repaints the buttons through applyMarks and lowers it
 * again. Mouse and pad both end in vote() or notNow(). These set the attribute before they save,
 * so the save includes it, and they leave the scene only from the callback given to saveThen.
 */
#include "scripts/menu/SceneEvents_153.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/menu/menu_common.h"
#include "scripts/menu/web_pages.h"

namespace dx {

namespace {
constexpr int kQuestionFont = 1217, kLineFont = 567, kCaptionFont = 830, kButton = 1097;
constexpr double kPlaceDelay = 200, kVoteDelay = 1000, kLeaveFade = 0.1;
constexpr double kButtonRow = 250, kCaptionRow = 255;

struct Line {
  const char* text;
  double y;
};
constexpr Line kLines[] = {
    {"VOTE FOR DURVANTEX ON STEAM GREENLIGHT!", 90},
    {"Play all 30 levels!", 120},
    {"Unlock more weapons!", 135},
    {"Rescue more hostages!", 150},
    {"Defeat the enemy!", 165},
};
}  // namespace

SceneEvents_153::SceneEvents_153(Engine& engine) : SceneScript(engine) {}

void SceneEvents_153::init() {
  double w = getScreenWidth();
  if (ActorRef a = getActor(1)) a->setX(menu::centredX(*this, a), true, true);
  if (ActorRef a = getActor(2)) a->setX(w / 2 - 170 - a->getWidth() / 2, true, true);
  if (ActorRef a = getActor(3)) a->setX(w / 2 + 100 + a->getWidth() / 2, true, true);
  _Mobile = isTrue(getGameAttribute(game::ga::kIsMobile));
  _Platform = "Windows";
  _Gamepad = isTrue(getGameAttribute(game::ga::kGamepad));
  if (!_Mobile) {
    enableJoystick();
    setJoySensitivity(menu::kPadSensitivity);
    runLater(kPlaceDelay, [this] { setAndNotify(_GamepadCalc, true); });
  }
  // NOT NOW keeps its type's own look until the first focus marks.
  _NotNow = menu::createButton(*this, kButton, "", 0, 0, BACK);
  _Vote = menu::createButton(*this, kButton, menu::kFocusedLook, 0, 0, BACK);
  // Each button goes half its width left of a quarter point, the same point its caption is given.
  // On a screen 480 wide, a NOT NOW button 100 wide gets x = 240 - 120 - 50 = 70, which puts its
  // middle at 120.
  runLater(kPlaceDelay, [this] {
    double half = getScreenWidth() / 2, quarter = getScreenWidth() / 4;
    if (_NotNow.get()) menu::moveTo(_NotNow, half - quarter - _NotNow->getWidth() / 2, kButtonRow);
    if (_Vote.get()) menu::moveTo(_Vote, half + quarter - _Vote->getWidth() / 2, kButtonRow);
  });
  // The timers have not run yet, so the first opacity is set here. _GamepadNext starts true, which
  // means VOTE begins as the focused button.
  if (_Gamepad) {
    if (_NotNow.get()) _NotNow->setAlpha(_GamepadNext ? menu::kUnfocusedAlpha : menu::kFocusedAlpha);
    if (_Vote.get()) _Vote->setAlpha(_GamepadNext ? menu::kFocusedAlpha : menu::kUnfocusedAlpha);
  }
  if (isBehaviorEnabledForScene("PlayMusic")) loopSoundOnChannel(getSound(kMusic), 0);

  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    menu::drawCentred(*this, g, kQuestionFont, "WANT TO PLAY MORE?", 70);
    for (const Line& l : kLines) menu::drawCentred(*this, g, kLineFont, l.text, l.y);
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled()) return;
    menu::drawCentred(*this, g, kCaptionFont, "NOT NOW", kCaptionRow, getScreenWidth() / 4);
    menu::drawCentred(*this, g, kCaptionFont, "VOTE", kCaptionRow, 3 * getScreenWidth() / 4);
  });
  // Raising the flag asks for a repaint. Lowering it at the end notifies this listener once more,
  // but a false value stops at the first check, so there is no loop. Without a pad the flag is
  // lowered and the buttons stay as they are.
  addPropertyChangeListener("_GamepadCalc", [this](const Value& v) {
    if (!isEnabled() || !isTrue(v)) return;
    if (_Gamepad) applyMarks(true);
    setAndNotify(_GamepadCalc, false);
  });
  addPropertyChangeListener("_Gamepad", [this](const Value& v) {
    if (isEnabled() && isTrue(v)) applyMarks(true);
  });
  // When the pad goes out of use both buttons return to full opacity, while their animations still
  // show which one was focused.
  addPropertyChangeListener("_Gamepad", [this](const Value& v) {
    if (isEnabled() && !isTrue(v)) applyMarks(false);
  });
  addMousePressedListener([this] {
    if (!isEnabled()) return;
    if (_Vote.get() && _Vote->isMouseDown()) vote();
    if (_NotNow.get() && _NotNow->isMouseDown()) notNow();
  });
  addAnyGamepadPressedListener([this](const std::string& input) {
    if (!isEnabled() || !_Gamepad) return;
    // The two input lists share no entry, so one press cannot move the focus and move it straight
    // back. A press towards the side that already has the focus changes nothing but still asks for
    // a repaint.
    if (menu::padIs(input, {"0, left hat", "0, 13", "0, 2"}) && _GamepadNext) setAndNotify(_GamepadNext, false);
    if (menu::padIs(input, {"0, right hat", "0, 14", "0, 1"}) && !_GamepadNext) setAndNotify(_GamepadNext, true);
    setAndNotify(_GamepadCalc, true);
  });
  addAnyGamepadPressedListener([this](const std::string& input) {
    if (!isEnabled() || !_Gamepad || !game::isPadStart(input)) return;
    if (_GamepadNext)
      vote();
    else
      notNow();
  });
}

void SceneEvents_153::applyMarks(bool withAlpha) {
  bool voteFocused = _GamepadNext;
  if (_Vote.get()) {
    _Vote->setAnimation(voteFocused ? menu::kFocusedLook : menu::kPlainLook);
    // Without withAlpha the first test is true for both buttons, so neither is dimmed. With it,
    // only the button that lacks the focus gets the lower opacity.
    _Vote->setAlpha(!withAlpha || voteFocused ? menu::kFocusedAlpha : menu::kUnfocusedAlpha);
  }
  if (_NotNow.get()) {
    _NotNow->setAnimation(voteFocused ? menu::kPlainLook : menu::kFocusedLook);
    _NotNow->setAlpha(!withAlpha || !voteFocused ? menu::kFocusedAlpha : menu::kUnfocusedAlpha);
  }
}

void SceneEvents_153::vote() {
  setGameAttribute(game::ga::kCanVote, false);
  menu::saveThen(*this, "Vote prompt", [this] {
    // The wait starts in the save's callback, not at the press, and the page is opened before the
    // scene change begins.
    runLater(kVoteDelay, [this] {
      openURLInBrowser(menu::pages::kVotePage);
      menu::leaveTo(*this, game::scene::kVote, kLeaveFade);
    });
  });
}

void SceneEvents_153::notNow() {
  setGameAttribute(game::ga::kCanVote, true);
  menu::saveThen(*this, "Vote prompt", [this] { menu::leaveTo(*this, game::scene::kPreOps, kLeaveFade); });
}

}  // namespace dx
