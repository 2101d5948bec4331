/*
 * Runs the title menu around one question, layout(), which derives the current layout from
 * _ResetGame and the score; labels, focus and pad actions all ask it, so they cannot disagree.
 * init creates the buttons, starts the load and registers the listeners, and onLoaded brings in
 * the score and places the buttons. After that, attribute changes carry control: _ResetGame swaps
 * layouts, _GamepadCalc repaints the focus, _GamepadSelector acts on it and _SocialLink opens a
 * page. The ways out at the end save or reset first, except continuing by mouse and opening a
 * page, which leave without either.
 */
#include "scripts/menu/SceneEvents_76.h"

#include <cmath>

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/menu/menu_common.h"
#include "scripts/menu/new_game_reset.h"
#include "scripts/menu/web_pages.h"

namespace dx {

namespace {

// Where hidden buttons wait: the menu buttons start at the first spot, everything the
// confirmation or the main layout puts away goes to the second.
constexpr double kParked = -100, kPutAway = -200;
// Rows of the menu buttons, the confirmation and the page-button columns.
constexpr double kTopRow = 130, kMiddleRow = 170, kBottomRow = 210;
constexpr double kConfirmRow = 140, kGoBackRow = 190;
constexpr double kPageLeft = -120, kPageRight = 80;
// Delays: the layout after entry and after a change, the page buttons, the wait before a
// switch that follows a save, and the pause before the vote scene after a page opened.
constexpr double kLayoutDelay = 100, kPageDelay = 200, kLeaveDelay = 300, kAfterPageDelay = 1000;
constexpr double kStoryFade = 0.1, kPreOpsFadeByMouse = 0.1, kPreOpsFadeByPad = 0.5;

struct Label {
  const char* text;
  double y;
};

}  // namespace

// Maps a layout and a focus index to what the pad's confirm does. The index counts from 1 in the
// order of focusOrder(), so the two must be changed together: with a score, 2 is the button
// labelled RESET and opens the confirmation. A pair that is not listed does nothing.
const SceneEvents_76::PadAction SceneEvents_76::kPadActions[] = {
    {Layout::NoScore, 1, &SceneEvents_76::newGameThenStoryLater},
    {Layout::NoScore, 2, &SceneEvents_76::quit},
    {Layout::WithScore, 1, &SceneEvents_76::continueByPad},
    {Layout::WithScore, 2, &SceneEvents_76::openConfirmation},
    {Layout::WithScore, 3, &SceneEvents_76::quit},
    {Layout::Confirmation, 1, &SceneEvents_76::newGameThenStoryLater},
    {Layout::Confirmation, 2, &SceneEvents_76::closeConfirmation},
};

SceneEvents_76::SceneEvents_76(Engine& engine) : SceneScript(engine) {}

void SceneEvents_76::init() {
  if (ActorRef picture = getActor(1)) picture->setX(menu::centredX(*this, picture), true, true);
  createButtons();
  // The listener on _ResetGame answers this with showMainLayout(). It may run before the load has
  // delivered a score; onLoaded places the menu buttons again once the score is known.
  runLater(kLayoutDelay, [this] { setAndNotify(_ResetGame, false); });
  runLater(kPageDelay, [this] { placePageButtons(); });
  loadGame(game::kSaveSlot, [this](bool ok) { onLoaded(ok); });
  _Mobile = isTrue(getGameAttribute(game::ga::kIsMobile));
  // Entering the menu always starts the next mission from its beginning, unpaused.
  setGameAttribute(game::ga::kCheckpoint, 1);
  setGameAttribute(game::ga::kIsPaused, false);
  _Gamepad = isTrue(getGameAttribute(game::ga::kGamepad));
  if (!_Mobile) {
    enableJoystick();
    setJoySensitivity(menu::kPadSensitivity);
    if (_Gamepad) runLater(kLayoutDelay, [this] { setAndNotify(_GamepadCalc, true); });
  }

  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled() && _Mobile) drawLabels(g, true);
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled() && !_Mobile) drawLabels(g, false);
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled()) drawVersion(g);
  });
  // redrawFocus() lowers the flag when it is done. That notification carries false and stops at
  // the check, so the listener does not call itself endlessly.
  addPropertyChangeListener("_GamepadCalc", [this](const Value& v) {
    if (isEnabled() && isTrue(v)) redrawFocus();
  });
  addPropertyChangeListener("_GamepadSelector", [this](const Value& v) {
    if (isEnabled() && isTrue(v) && !_Mobile) padConfirm();
  });
  addPropertyChangeListener("_Gamepad", [this](const Value& v) {
    if (isEnabled() && isTrue(v)) redrawFocus();
  });
  addPropertyChangeListener("_Gamepad", [this](const Value& v) {
    if (isEnabled() && !isTrue(v)) clearFocus();
  });
  // This pair makes _ResetGame the switch between layouts: setting it to true or false with a
  // notification is enough to move all the buttons.
  addPropertyChangeListener("_ResetGame", [this](const Value& v) {
    if (isEnabled() && isTrue(v)) showConfirmation();
  });
  addPropertyChangeListener("_ResetGame", [this](const Value& v) {
    if (isEnabled() && !isTrue(v)) showMainLayout();
  });
  // The mouse listeners split on _ResetGame, so the main buttons do not answer while the
  // confirmation is up, and the other way round.
  addMousePressedListener([this] {
    if (isEnabled() && !_ResetGame) mainButtonsPressed();
  });
  addMousePressedListener([this] {
    if (isEnabled() && _ResetGame) confirmationButtonsPressed();
  });
  addAnyGamepadPressedListener([this](const std::string& input) {
    if (isEnabled() && _Gamepad) navigate(input);
  });
  addMousePressedListener([this] {
    if (isEnabled()) pageButtonsPressed();
  });
  addPropertyChangeListener("_SocialLink", [this](const Value& v) {
    if (isEnabled() && isTrue(v)) openPage();
  });
  // Unlike the navigation listener this one does not require _Gamepad, because it is what notices
  // that a pad has come into use.
  addAnyGamepadPressedListener([this](const std::string&) {
    if (isEnabled()) checkPadUse();
  });
}

// --- Entry -------------------------------------------------------------------------------

void SceneEvents_76::createButtons() {
  using menu::createButton;
  _buttonNewGame = createButton(*this, kMenuButton, "4", kParked, kParked, FRONT);
  _buttonContinue = createButton(*this, kMenuButton, "4", kParked, kParked, FRONT);
  _buttonExit = createButton(*this, kMenuButton, "4", kParked, kParked, FRONT);
  _buttonResetGame = createButton(*this, kConfirmButton, menu::kFocusedLook, kPutAway, kPutAway, FRONT);
  _buttonResetGameReturn = createButton(*this, kConfirmButton, menu::kPlainLook, kPutAway, kPutAway, FRONT);
  // The page buttons start stacked in the corner; the page timer spreads them out.
  _buttonSMFacebook = createButton(*this, kPageButton, "1", 0, 0, FRONT);
  _buttonSMTwitter = createButton(*this, kPageButton, "2", 0, 0, FRONT);
  _buttonSMPinterest = createButton(*this, kPageButton, "3", 0, 0, FRONT);
  _buttonSMGoogle = createButton(*this, kPageButton, "4", 0, 0, FRONT);
  _buttonSMTumblr = createButton(*this, kPageButton, "5", 0, 0, FRONT);
  _buttonSMInstagram = createButton(*this, kPageButton, "6", 0, 0, FRONT);
}

void SceneEvents_76::onLoaded(bool ok) {
  if (ok) {
    runLater(kLayoutDelay, [this] {
      // Only a number counts as a score; anything else a save may hold is no score.
      Value stored = getGameAttribute(game::ga::kPlayerScore);
      // NaN and infinity are numbers too, but they are turned into 0 here so that they do not
      // count as a score.
      double score = stored.isNumber() && std::isfinite(stored.number()) ? stored.number() : 0;
      // The score has to be set before the placing, since placeMenuButtons() asks hasScore()
      // whether CONTINUE is shown.
      setAndNotify(_PlayerScore, score);
      placeMenuButtons();
    });
    return;
  }
  // Nothing usable was stored: a first start, or a slot the engine could not read. The
  // slot is left as it is, so a damaged career is never overwritten by a fresh one; the
  // first save the player makes writes it anew.
  runLater(kLayoutDelay, [this] {
    // CONTINUE is left out because there is no career to continue. NEW GAME takes the top row, as
    // in the layout without a score.
    menu::moveCentred(*this, _buttonNewGame, kTopRow);
    menu::moveCentred(*this, _buttonExit, kBottomRow);
  });
}

// --- Layouts -----------------------------------------------------------------------------

SceneEvents_76::Layout SceneEvents_76::layout() const {
  // The confirmation is tested first because it can be open while there is a score; the score only
  // matters once _ResetGame is false.
  if (_ResetGame) return Layout::Confirmation;
  return hasScore() ? Layout::WithScore : Layout::NoScore;
}

// Lists the buttons from top to bottom; position plus one is the focus index. Missing buttons stay
// in the list as empty entries, so the others keep their index, and callers must skip them.
std::vector<ActorRef> SceneEvents_76::focusOrder() const {
  switch (layout()) {
    case Layout::NoScore:
      return {_buttonNewGame, _buttonExit};
    case Layout::WithScore:
      return {_buttonContinue, _buttonNewGame, _buttonExit};
    case Layout::Confirmation:
      return {_buttonResetGame, _buttonResetGameReturn};
  }
  return {};
}

// The moves are written for a fixed number of buttons: three where the focus wraps, two in the
// other layouts. Adding a button to focusOrder() means revising move() as well.
SceneEvents_76::Movement SceneEvents_76::movement() const {
  switch (layout()) {
    case Layout::NoScore:
      return Movement::Ends;
    case Layout::WithScore:
      return Movement::Wraps;
    case Layout::Confirmation:
      return Movement::Toggles;
  }
  return Movement::Ends;
}

void SceneEvents_76::placeMenuButtons() {
  // With a score CONTINUE takes the top row and pushes NEW GAME to the middle one; without,
  // CONTINUE is parked and NEW GAME moves up. Both branches place both buttons, so this can be
  // called again after the score has changed.
  if (hasScore()) {
    menu::moveCentred(*this, _buttonContinue, kTopRow);
    menu::moveCentred(*this, _buttonNewGame, kMiddleRow);
  } else {
    menu::moveTo(_buttonContinue, kParked, kParked);
    menu::moveCentred(*this, _buttonNewGame, kTopRow);
  }
  menu::moveCentred(*this, _buttonExit, kBottomRow);
}

void SceneEvents_76::placePageButtons() {
  // Both columns are measured from the middle of the screen. At a width of 480 they start at 240 -
  // 120 = 120 and 240 + 80 = 320.
  double left = getScreenWidth() / 2 + kPageLeft, right = getScreenWidth() / 2 + kPageRight;
  menu::moveTo(_buttonSMFacebook, left, kTopRow);
  menu::moveTo(_buttonSMTwitter, left, kMiddleRow);
  menu::moveTo(_buttonSMPinterest, left, kBottomRow);
  menu::moveTo(_buttonSMGoogle, right, kTopRow);
  menu::moveTo(_buttonSMTumblr, right, kMiddleRow);
  menu::moveTo(_buttonSMInstagram, right, kBottomRow);
}

void SceneEvents_76::showMainLayout() {
  placeMenuButtons();
  placePageButtons();
  // The confirmation buttons are put away a moment after the main ones are back. They may overlap
  // briefly, but presses on them are ignored by then because _ResetGame is false.
  runLater(kLayoutDelay, [this] {
    menu::moveTo(_buttonResetGame, kPutAway, kPutAway);
    menu::moveTo(_buttonResetGameReturn, kPutAway, kPutAway);
  });
}

void SceneEvents_76::hide(const ActorRef& a, double at) { menu::moveTo(a, at, at); }

void SceneEvents_76::showConfirmation() {
  for (const ActorRef& a :
       {_buttonNewGame.get(), _buttonExit.get(), _buttonSMFacebook.get(), _buttonSMTwitter.get(),
        _buttonSMPinterest.get(), _buttonSMGoogle.get(), _buttonSMTumblr.get(), _buttonSMInstagram.get()})
    hide(a, kPutAway);
  // Only x changes, which is enough to take CONTINUE off the screen; placeMenuButtons() sets its
  // position again when the main layout returns.
  if (_buttonContinue.get()) _buttonContinue->setX(kPutAway, true, true);
  // The buttons come in late on purpose of order: they are still off screen during the press that
  // opened the confirmation, so that same press cannot also hit CONFIRM.
  runLater(kLayoutDelay, [this] {
    menu::moveCentred(*this, _buttonResetGame, kConfirmRow);
    menu::moveCentred(*this, _buttonResetGameReturn, kGoBackRow);
  });
}

// --- Drawing -----------------------------------------------------------------------------

void SceneEvents_76::drawLabels(Graphics& g, bool touch) {
  // The labels of each layout, desktop and touch; the touch variant's last button leads to
  // the preferences.
  static const std::vector<Label> kLabels[2][3] = {
      {{{"NEW GAME", 140}, {"QUIT", 220}},
       {{"CONTINUE", 140}, {"RESET", 180}, {"QUIT", 220}},
       {{"CONFIRM", 155}, {"GO BACK", 205}}},
      {{{"NEW GAME", 141}, {"SETTINGS", 221}},
       {{"CONTINUE", 141}, {"RESET", 182}, {"SETTINGS", 221}},
       {{"CONFIRM", 153}, {"GO BACK", 203}}},
  };
  Layout now = layout();
  int font = now == Layout::Confirmation ? kConfirmFont : kLabelFont;
  // The layout's numeric value picks the column, so the enumerators must stay in the order
  // NoScore, WithScore, Confirmation. Touch without a score, for example, reads kLabels[1][0],
  // which is NEW GAME and SETTINGS.
  for (const Label& l : kLabels[touch ? 1 : 0][static_cast<int>(now)]) menu::drawCentred(*this, g, font, l.text, l.y);
}

void SceneEvents_76::drawVersion(Graphics& g) {
  std::string line = std::string("b").append(toText(getGameAttribute(game::ga::kAppVersion)));
  line.append("     ").append(menu::pages::kCopyrightLine);
  menu::drawCentred(*this, g, kVersionFont, line, 255);
}

// --- Mouse -------------------------------------------------------------------------------

void SceneEvents_76::mainButtonsPressed() {
  if (_buttonNewGame.get() && _buttonNewGame->isMouseDown()) {
    // The same button is labelled RESET when there is a score. It then asks for confirmation,
    // because going on would discard a career; without one the new game starts at once.
    if (hasScore())
      openConfirmation();
    else
      newGameByMouse();
  }
  if (_buttonContinue.get() && _buttonContinue->isMouseDown()) continueByMouse();
  if (_buttonExit.get() && _buttonExit->isMouseDown()) quit();
}

void SceneEvents_76::confirmationButtonsPressed() {
  if (_buttonResetGame.get() && _buttonResetGame->isMouseDown()) newGameThenStoryLater();
  if (_buttonResetGameReturn.get() && _buttonResetGameReturn->isMouseDown()) closeConfirmation();
}

void SceneEvents_76::pageButtonsPressed() {
  // One page per visit: once a page button has answered, the others are locked, even the
  // ones stacked under it before they are spread out.
  const ActorRef* order[] = {&_buttonSMFacebook.get(), &_buttonSMTwitter.get(), &_buttonSMPinterest.get(),
                             &_buttonSMGoogle.get(),   &_buttonSMTumblr.get(),  &_buttonSMInstagram.get()};
  // The flag is tested before each button, so the first hit ends the loop and later presses find
  // it already set.
  for (int i = 0; i < 6 && !_SocialLink; ++i) {
    const ActorRef& b = *order[i];
    if (!b || !b->isMouseDown()) continue;
    // The number goes first: setting _SocialLink calls openPage() through its listener, and that
    // reads _SocialNumber.
    setAndNotify(_SocialNumber, i + 1);
    setAndNotify(_SocialLink, true);
  }
}

void SceneEvents_76::openPage() {
  static const char* const kPages[] = {menu::pages::kFacebookShare,    menu::pages::kTwitterCompose,
                                       menu::pages::kPinterestProfile, menu::pages::kGoogleShare,
                                       menu::pages::kTumblrBlog,       menu::pages::kInstagramProfile};
  // The number counts from 1, so 3 stands for kPages[2]. The range check below keeps any other
  // value from indexing outside the array.
  int n = static_cast<int>(_SocialNumber);
  if (n == 3 && isTrue(getGameAttribute(game::ga::kDebug))) {
    // The developers' way into the frame-rate test pages.
    menu::leaveTo(*this, game::scene::kFPS01, kStoryFade);
  } else if (n >= 1 && n <= 6) {
    openURLInBrowser(kPages[n - 1]);
  }
  runLater(kAfterPageDelay, [this] { menu::leaveTo(*this, game::scene::kVote, kStoryFade); });
}

// --- Pad ---------------------------------------------------------------------------------

void SceneEvents_76::navigate(const std::string& input) {
  bool up = menu::padIs(input, menu::kPadUp), down = menu::padIs(input, menu::kPadDown);
  if (up || down) {
    // move() assigns the index without telling anyone, so the change is announced once here, after
    // it is final. The repaint is requested only if none is pending.
    move(up);
    propertyChanged("_GamepadIndex", _GamepadIndex.toValue());
    if (!_GamepadCalc) setAndNotify(_GamepadCalc, true);
  }
  if (game::isPadStart(input)) setAndNotify(_GamepadSelector, true);
}

// Wraps goes round: up from 1 gives 3, down from 3 gives 1. Ends ignores the old index, up being 1
// and down 2. Toggles flips between 1 and 2 in either direction. In the last two an index of 3
// left over from the three-button layout comes back into range with the first move.
void SceneEvents_76::move(bool up) {
  double i = _GamepadIndex;
  switch (movement()) {
    case Movement::Wraps:
      i = up ? (i > 1 ? i - 1 : 3) : (i < 3 ? i + 1 : 1);
      break;
    case Movement::Ends:
      i = up ? 1 : 2;
      break;
    case Movement::Toggles:
      i = up ? (i == 1 ? 2 : 1) : (i == 2 ? 1 : 2);
      break;
  }
  _GamepadIndex = i;
}

// Reads the shared attribute a little after the press, which leaves time for it to be updated. If
// _Gamepad was still false, that first press does not navigate; it only brings up the focus
// through the listener on _Gamepad. This method turns pad use on and never off.
void SceneEvents_76::checkPadUse() {
  runLater(kLayoutDelay, [this] {
    if (isTrue(getGameAttribute(game::ga::kGamepad))) setAndNotify(_Gamepad, true);
  });
}

void SceneEvents_76::redrawFocus() {
  std::vector<ActorRef> buttons = focusOrder();
  size_t focus = static_cast<size_t>(_GamepadIndex);
  // Accepts whole numbers from 1 to the number of buttons. An index of 1.5 is cut to 1 and fails
  // the comparison, and 3 fails in a layout with two buttons. Then no button is marked, but the
  // request is still cleared below.
  if (_GamepadIndex >= 1 && focus == _GamepadIndex && focus <= buttons.size()) {
    for (size_t i = 0; i < buttons.size(); ++i) {
      if (!buttons[i]) continue;
      bool focused = i + 1 == focus;
      buttons[i]->setAlpha(focused ? menu::kFocusedAlpha : menu::kUnfocusedAlpha);
      // Only the confirmation buttons switch between the focused and plain animations; the main
      // menu buttons show focus by opacity alone.
      if (layout() == Layout::Confirmation) buttons[i]->setAnimation(focused ? menu::kFocusedLook : menu::kPlainLook);
    }
  }
  setAndNotify(_GamepadCalc, false);
}

void SceneEvents_76::clearFocus() {
  std::vector<ActorRef> buttons = focusOrder();
  for (size_t i = 0; i < buttons.size(); ++i) {
    if (!buttons[i]) continue;
    // Nothing is dimmed without a pad. On the confirmation the animations still follow the index,
    // so one button keeps the focused look.
    buttons[i]->setAlpha(menu::kFocusedAlpha);
    if (layout() == Layout::Confirmation)
      buttons[i]->setAnimation(i + 1 == _GamepadIndex ? menu::kFocusedLook : menu::kPlainLook);
  }
  setAndNotify(_GamepadCalc, false);
}

void SceneEvents_76::padConfirm() {
  // Read once before the loop, because an action such as openConfirmation can change the layout
  // while it runs. The break then limits a press to one action.
  Layout now = layout();
  for (const PadAction& a : kPadActions) {
    if (a.layout == now && a.index == _GamepadIndex) {
      (this->*a.act)();
      break;
    }
  }
  // The action may have brought in other buttons, so the focus is painted again for whatever
  // layout is current now.
  setAndNotify(_GamepadCalc, true);
}

// --- Ways out ----------------------------------------------------------------------------

void SceneEvents_76::goToStory() { menu::leaveTo(*this, game::scene::kStory, kStoryFade); }

// Checks each atlas first, so a list may name some that are not loaded.
void SceneEvents_76::releaseAtlases(std::initializer_list<int> ids) {
  for (int id : ids)
    if (atlasIsLoaded(id)) unloadAtlas(id);
}

// The list leaves out atlas 1, while continueByMouse() leaves out 2 and releases 1. The release
// comes before the reset, and the story scene is entered only from the reset's callback.
void SceneEvents_76::newGameByMouse() {
  releaseAtlases({2, 3, 4, 5, 6, 7, 8, 9, 10});
  menu::resetForNewGame(*this, [this] { goToStory(); });
}

// Shared by the pad's NEW GAME and by CONFIRM from either device. The extra wait begins once the
// reset has called back.
void SceneEvents_76::newGameThenStoryLater() {
  menu::resetForNewGame(*this, [this] { runLater(kLeaveDelay, [this] { goToStory(); }); });
}

// Nothing is saved on this path, so the scene change is requested at once.
void SceneEvents_76::continueByMouse() {
  menu::leaveTo(*this, game::scene::kPreOps, kPreOpsFadeByMouse);
  releaseAtlases({1, 3, 4, 5, 6, 7, 8, 9, 10});
}

void SceneEvents_76::continueByPad() {
  // The career goes on where it was saved, as it does by mouse: "SceneName" holds the next
  // mission, and the hub's CONTINUE and the level list start from it.
  menu::saveThen(*this, "Title menu", [this] { menu::leaveTo(*this, game::scene::kPreOps, kPreOpsFadeByPad); });
}

void SceneEvents_76::quit() {
  // The slot is written and flushed before the save reports back; the program ends a
  // moment after.
  menu::saveThen(*this, "Title menu", [this] {
    runLater(kLeaveDelay, [this] {
      // _Mobile also chooses the touch labels, where this button reads SETTINGS, so label and
      // destination have to change together. On desktop the sounds are stopped before the program
      // exits.
      if (_Mobile) {
        menu::leaveTo(*this, game::scene::kPrefs, kStoryFade);
        return;
      }
      stopAllSounds();
      exitGame(0);
    });
  });
}

}  // namespace dx
