/*
 * Shows two pages in one scene, with _ShowButtons telling which is up: the question, or the reply
 * with its NEXT button. answer() stores the choice in _LikeGame and flips _ShowButtons, whose
 * listener rearranges the buttons. NEXT, by mouse or pad, sets _Confirm, and its two listeners
 * call leave() with the stored choice. Pad focus lives in _GamepadNext, true for YES, and is
 * repainted whenever _GamepadCalc is raised.
 */
#include "scripts/menu/SceneEvents_156.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/menu/menu_common.h"
#include "scripts/menu/web_pages.h"

namespace dx {

namespace {
constexpr int kQuestionFont = 1217, kCaptionFont = 871, kHeadingFont = 830, kLineFont = 567;
constexpr int kButton = 1097, kBackdrop = 1103;
constexpr double kMarksDelay = 200, kLeaveDelay = 1000, kLeaveFade = 0.1;
// Captions are drawn 15 below the row of their button: YES at 110 and 125, NO at 180 and 195, NEXT
// at 195 and 210. Change a row and its caption together.
constexpr double kYesRow = 110, kNoRow = 180, kNextRow = 195, kBackdropTop = 40;
}  // namespace

SceneEvents_156::SceneEvents_156(Engine& engine) : SceneScript(engine) {}

void SceneEvents_156::init() {
  double w = getScreenWidth();
  if (ActorRef a = getActor(2)) a->setX(w / 2 - 170 - a->getWidth() / 2, true, true);
  if (ActorRef a = getActor(1)) a->setX(w / 2 + 100 + a->getWidth() / 2, true, true);
  _Gamepad = isTrue(getGameAttribute(game::ga::kGamepad));
  if (!isTrue(getGameAttribute(game::ga::kIsMobile))) {
    enableJoystick();
    setJoySensitivity(menu::kPadSensitivity);
    runLater(kMarksDelay, [this] { setAndNotify(_GamepadCalc, true); });
  }
  _Background = menu::createButton(*this, kBackdrop, "1", 0, 0, BACK);
  menu::moveCentred(*this, _Background, kBackdropTop);
  _YesButton = menu::createButton(*this, kButton, menu::kFocusedLook, -100, -100, BACK);
  menu::moveCentred(*this, _YesButton, kYesRow);
  _NoButton = menu::createButton(*this, kButton, menu::kPlainLook, -100, -100, BACK);
  menu::moveCentred(*this, _NoButton, kNoRow);
  // The timer above covers desktop whether or not a pad is in use; this one also covers a mobile
  // device with a pad.
  runLater(kMarksDelay, [this] {
    if (_Gamepad) setAndNotify(_GamepadCalc, true);
  });
  _AppleDesktop = isTrue(getGameAttribute("MacAppStore"));

  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled() || !_ShowButtons) return;
    menu::drawCentred(*this, g, kQuestionFont, "Do you LOVE Durvantex?", 60);
    menu::drawCentred(*this, g, kCaptionFont, "YES", 125);
    menu::drawCentred(*this, g, kCaptionFont, "NO", 195);
  });
  // The exact counterpart of the listener above: _ShowButtons lets one of the two draw in a frame,
  // never both.
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled() || _ShowButtons) return;
    if (_LikeGame) {
      menu::drawCentred(*this, g, kHeadingFont, "Thank you!  ", 60);
      menu::drawCentred(*this, g, kLineFont, "Please leave positive feedback.  It really helps!", 90);
    } else {
      menu::drawCentred(*this, g, kHeadingFont, "Sorry!", 60);
      menu::drawCentred(*this, g, kLineFont, "Please let us know what we can improve!", 90);
    }
    menu::drawCentred(*this, g, kCaptionFont, "NEXT", 210);
  });
  addMousePressedListener([this] {
    if (isEnabled() && _YesButton.get() && _YesButton->isMouseDown()) answer(true);
  });
  addMousePressedListener([this] {
    if (!isEnabled() || !_NoButton.get() || !_NoButton->isMouseDown()) return;
    // After the answer the NO button carries NEXT.
    if (_ShowButtons)
      answer(false);
    else
      setAndNotify(_Confirm, true);
  });
  // Runs once the question is answered. YES is moved off the screen, and NO drops from 180 to 195
  // to sit under the NEXT caption.
  addPropertyChangeListener("_ShowButtons", [this](const Value& v) {
    if (!isEnabled() || isTrue(v)) return;
    menu::moveTo(_YesButton, -200, -200);
    if (_NoButton.get()) _NoButton->setY(kNextRow, true, true);
  });
  addAnyGamepadPressedListener([this](const std::string& input) {
    // Once _Confirm is set the scene is on its way out, so the focus no longer moves.
    if (!isEnabled() || !_Gamepad || _Confirm) return;
    if (menu::padIs(input, {"0, down hat", "0, 0"}) && _GamepadNext) setAndNotify(_GamepadNext, false);
    if (menu::padIs(input, {"0, up hat", "0, 3"}) && !_GamepadNext) setAndNotify(_GamepadNext, true);
    setAndNotify(_GamepadCalc, true);
  });
  addAnyGamepadPressedListener([this](const std::string& input) {
    if (!isEnabled() || !_Gamepad || !game::isPadStart(input)) return;
    // The page is tested once per press, so the press that gives the answer does not also confirm
    // the reply page; that takes a second press.
    if (_ShowButtons)
      answer(_GamepadNext);
    else
      setAndNotify(_Confirm, true);
  });
  addPropertyChangeListener("_GamepadCalc", [this](const Value& v) {
    if (isEnabled() && isTrue(v) && !_Confirm) applyFocusMarks();
  });
  // This listener and the next test opposite values of _LikeGame, so a confirmation calls leave()
  // once. They rely on answer() having stored the choice before NEXT can be used.
  addPropertyChangeListener("_Confirm", [this](const Value& v) {
    if (isEnabled() && isTrue(v) && _LikeGame) leave(true);
  });
  addPropertyChangeListener("_Confirm", [this](const Value& v) {
    if (isEnabled() && isTrue(v) && !_LikeGame) leave(false);
  });
}

// The order matters: clearing _ShowButtons brings up the reply page, which reads _LikeGame to
// choose between thanks and apology. Swapped, the page could be shown with the old value.
void SceneEvents_156::answer(bool liked) {
  setAndNotify(_LikeGame, liked);
  setAndNotify(_ShowButtons, false);
}

void SceneEvents_156::applyFocusMarks() {
  if (_YesButton.get()) _YesButton->setAlpha(_GamepadNext ? menu::kFocusedAlpha : menu::kUnfocusedAlpha);
  if (_NoButton.get()) _NoButton->setAlpha(_GamepadNext ? menu::kUnfocusedAlpha : menu::kFocusedAlpha);
  // Lowering the flag lets the next change to true ask for a repaint; the false value itself is
  // ignored by the listener.
  setAndNotify(_GamepadCalc, false);
}

void SceneEvents_156::leave(bool liked) {
  setGameAttribute("canReview", false);
  // liked is captured by value, so the page that opens matches the answer passed in, however long
  // the save takes. The pause before the scene change starts after the page has been opened.
  menu::saveThen(*this, "Review prompt", [this, liked] {
    openURLInBrowser(liked ? menu::pages::kReviewPage : menu::pages::kFeedbackPage);
    runLater(kLeaveDelay, [this] { menu::leaveTo(*this, game::scene::kVote, kLeaveFade); });
  });
}

}  // namespace dx
