/*
 * Lets the player rebind nine actions on a page that switches between keyboard and pad. A pick
 * raises the action's capture flag and _ChangeKey; the next usable input goes to the flagged
 * actions, their labels and the stored lists, and a delayed save follows. Layout and focus run on
 * request: setting _recalc or _GamepadCalc to true starts the work, which ends by setting the flag
 * back to false. init creates the buttons the other methods use and registers the listeners. An
 * action's index in kActions is also its index in the stored lists, so the two orders must stay
 * the same.
 */
#include "scripts/prefs/Design_798_798_PrefsControlsDesktop.h"

#include <algorithm>
#include <cctype>

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/CustomControls.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"
#include "scripts/prefs/pad_check.h"
#include "scripts/prefs/prefs_slot.h"

namespace dx {

namespace {

namespace ga = game::ga;
namespace bh = game::bh;
using game::kDefaultBindings;

using P = Design_798_798_PrefsControlsDesktop;

constexpr int kButtonType = 1101, kToggleType = 1233;
constexpr int kSwitchFont = 830, kPromptFont = 1105, kKeyFont = 1279, kPadFont = 1084;
constexpr int kMenuClick = 1151;
// Both coordinates of a button that is out of use; the buttons are created here and return here
// when the tab closes.
constexpr double kParked = -100;
constexpr double kSaveMs = 200, kKeyLabelMs = 100, kFirstLayoutMs = 200, kFlagReadMs = 100;
constexpr double kPadBindMs = 100;
constexpr double kToggleY = 200, kSwitchLabelY = 202, kSwitchLabelGap = 60;
// Offsets from a column's centre: the action's name starts 33 to the left of it, and the bound
// input's label is centred 20 to the right.
constexpr double kTextLeft = -33, kLabelCentre = 20;
constexpr double kFocused = 1.0, kUnfocused = 0.5;
const char* const kPadStore = "ZUB_GAMEPAD";
const char* const kPausePrompt = "CLICK BUTTON TO CHANGE CONTROL";

// PAUSE: shown in the first column's third row, never picked, never given the focus.
constexpr double kPauseColumn = 0.25;
constexpr int kPauseRow = 3;

// The keys that type no character, each watched through its own control.
struct SpecialKey {
  const char* control;
  int code;
  const char* label;
};
// These labels are both shown on the page and written to the stored key list.
constexpr SpecialKey kSpecialKeys[] = {
    {"SHIFT", 16, "SHIFT"},    {"SPACE", 32, "SPACE"},    {"RETURN", 13, "RETURN"},   {"UPARW", 38, "UP_ARW"},
    {"DOWNARW", 40, "DN_ARW"}, {"LEFTARW", 37, "LT_ARW"}, {"RIGHTARW", 39, "RT_ARW"},
};
// A special key binds the waiting actions in this order (indices into kActions).
constexpr size_t kSpecialKeyOrder[] = {5, 6, 0, 1, 2, 7, 3, 4, 8};

// The label a captured pad input shows.
struct PadLabel {
  const char* input;
  const char* label;
};
// Inputs are matched by their exact text. A d-pad direction can arrive as a hat or as a button
// from 11 to 14, so each has two entries with one label. An input without an entry here cannot be
// bound.
constexpr PadLabel kPadLabels[] = {
    {"0, 0", "A"},
    {"0, 1", "B"},
    {"0, 2", "X"},
    {"0, 3", "Y"},
    {"0, 4", "LB"},
    {"0, 5", "RB"},
    {"0, left hat", "DP_LT"},
    {"0, 13", "DP_LT"},
    {"0, right hat", "DP_RT"},
    {"0, 14", "DP_RT"},
    {"0, up hat", "DP_UP"},
    {"0, 11", "DP_UP"},
    {"0, down hat", "DP_DN"},
    {"0, 12", "DP_DN"},
    {"0, +axis 2", "LT_TRIG"},
    {"0, +axis 5", "RT_TRIG"},
    {"0, -axis 0", "LS_LT"},
    {"0, +axis 0", "LS_RT"},
    {"0, -axis 1", "LS_UP"},
    {"0, +axis 1", "LS_DN"},
    {"0, -axis 3", "RS_LT"},
    {"0, +axis 3", "RS_RT"},
    {"0, -axis 4", "RS_UP"},
    {"0, +axis 4", "RS_DN"},
};

}  // namespace

// In the order of the default bindings.
const std::array<P::Action, 9> P::kActions = {{
    {kDefaultBindings[0], &P::_cFire, &P::_tFire, &P::_pFire, &P::_setFire, "FIRE", 0.25, 1, 1},
    {kDefaultBindings[1], &P::_cGrenades, &P::_tGrenades, &P::_pGrenades, &P::_setGrenades, "GREN", 0.25, 2, 4},
    {kDefaultBindings[2], &P::_cJump, &P::_tJump, &P::_pJump, &P::_setJump, "JUMP", 0.75, 1, 3},
    {kDefaultBindings[3], &P::_cRecon, &P::_tRecon, &P::_pRecon, &P::_setRecon, "RECON", 0.75, 3, 8},
    {kDefaultBindings[4], &P::_cReload, &P::_tReload, &P::_pReload, &P::_setReload, "RELOAD", 0.75, 2, 6},
    {kDefaultBindings[5], &P::_cClimb, &P::_tClimb, &P::_pClimb, &P::_setClimb, "CLIMB", 0.5, 1, 2},
    {kDefaultBindings[6], &P::_cDuck, &P::_tDuck, &P::_pDuck, &P::_setDuck, "DUCK", 0.5, 2, 5},
    {kDefaultBindings[7], &P::_cLeft, &P::_tLeft, &P::_pLeft, &P::_setLeft, "LEFT", 0.5, 3, 7},
    {kDefaultBindings[8], &P::_cRight, &P::_tRight, &P::_pRight, &P::_setRight, "RIGHT", 0.5, 4, 9},
}};

Design_798_798_PrefsControlsDesktop::Design_798_798_PrefsControlsDesktop(Engine& engine)
    : ControlsDesktopAttributes(engine) {
  event(game::ev::kPrefsTab, [this](const Args&) {
    // The flag is read 100 ms after the event, not at once, and the layout is requested only then
    // because layOut decides by _tabControls whether to place or park the buttons.
    runLater(kFlagReadMs, [this] {
      setAndNotify(_tabControls, game::sceneFlag(*this, bh::kPrefsMatrix, "tab_Controls"));
      setAndNotify(_recalc, true);
    });
  });
}

void Design_798_798_PrefsControlsDesktop::init() {
  setAndNotify(_Mobile, game::gameFlag(*this, ga::kIsMobile));
  // Disabling does not leave init. The rest still runs, so the creation of actors needs its own
  // test of _Mobile and the listeners test isEnabled.
  if (_Mobile) disableThisBehavior();
  if (!_Mobile) {
    for (Attr<ActorRef>* b :
         {&_cPause, &_cClimb, &_cDuck, &_cFire, &_cGrenades, &_cJump, &_cLeft, &_cRecon, &_cReload, &_cRight}) {
      *b = createRecycledActor(getActorType(kButtonType), kParked, kParked, FRONT);
      (*b)->setAnimation("1");
    }
    _dToggle = createRecycledActor(getActorType(kToggleType), kParked, kParked, FRONT);
  }
  setAndNotify(_Gamepad, game::gameFlag(*this, ga::kGamepad));
  // Once the player has changed a control, the labels come from the stored lists. Before that the
  // defaults are installed, which would overwrite the player's choice if it ran on later visits.
  const bool changed = game::gameFlag(*this, ga::kChangedControls);
  if (!_Mobile) {
    if (changed)
      copyLabels(ga::kGamepadList, &Action::padLabel, true);
    else
      installDefaultPad();
    if (changed)
      runLater(kKeyLabelMs, [this] { copyLabels(ga::kKeyboardList, &Action::keyLabel, false); });
    else
      installDefaultKeys();
  }
  // The buttons stay parked until this first layout; the focus is marked only when a pad is in
  // use.
  runLater(kFirstLayoutMs, [this] {
    setAndNotify(_recalc, true);
    if (_Gamepad) setAndNotify(_GamepadCalc, true);
  });
  setAndNotify(_Flash, false);

  onChange(_ChangeKey, [this](const Value& v) {
    if (!isEnabled() || !isTrue(v)) return;
    setAndNotify(_recalc, true);
    setAndNotify(_tPause, std::string(_Gamepad ? "BACK" : "ESC"));
  });
  // layOut sets _recalc back to false, and the test for true keeps that notice from starting
  // another layout.
  onChange(_recalc, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) layOut();
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled() || _Mobile || !_tabControls) return;
    g.fillColor = 0xFFFFFF;
    const Font* font = getFont(kSwitchFont);
    g.setFont(font);
    const double mid = getScreenWidth() / 2;
    for (auto [text, x] : {std::pair{"KEYBOARD", mid - kSwitchLabelGap}, std::pair{"GAMEPAD", mid + kSwitchLabelGap}})
      g.drawString(text, x - g.getTextWidth(font, text) / engineScale() / 2, kSwitchLabelY);
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled() && !_Mobile && !_Gamepad && _tabControls) drawPanel(g, false);
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (isEnabled() && !_Mobile && _Gamepad && _tabControls) drawPanel(g, true);
  });
  addAnyKeyPressedListener([this](const KeyEvent& e) {
    if (isEnabled() && !_Mobile && _ChangeKey) captureKey(e);
  });
  // Capturing k by reference works because it refers to an element of the static table, which
  // outlives the loop and the listener.
  for (const SpecialKey& k : kSpecialKeys)
    addKeyStateListener(k.control, [this, &k](bool pressed, bool) {
      if (isEnabled() && pressed && _ChangeKey) captureSpecialKey(k.code, k.label);
    });
  addMousePressedListener([this] {
    if (!isEnabled() || _Mobile) return;
    if (_dToggle->isMouseDown()) {
      // The change notice also brings the buttons' alpha up to date through the _Gamepad
      // listeners; the layout request switches the toggle's animation.
      setAndNotify(_Gamepad, !_Gamepad);
      setAndNotify(_recalc, true);
    }
    for (size_t i : {0, 6, 5, 1, 2, 7, 3, 4, 8})
      if ((this->*kActions[i].button)->isMouseDown()) pick(kActions[i], false);
  });
  onChange(_GamepadCalc, [this](const Value& v) {
    if (!isEnabled() || !isTrue(v)) return;
    markFocus();
    setAndNotify(_GamepadCalc, false);
  });
  // Switching to the pad page dims everything but the focused button, and the listener after this
  // one restores full alpha on the way back.
  onChange(_Gamepad, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) markFocus();
  });
  onChange(_Gamepad, [this](const Value& v) {
    if (!isEnabled() || isTrue(v)) return;
    _cPause->setAlpha(kFocused);
    // The same range as in markFocus, which leaves the actions' alpha alone for an index outside
    // it.
    if (_GamepadIndex >= 1 && _GamepadIndex <= 9)
      for (const Action& a : kActions) (this->*a.button)->setAlpha(kFocused);
  });
  // A press the page waits for is the capture's alone: it neither moves the focus nor picks
  // an action as well.
  addAnyGamepadPressedListener([this](const std::string& input) {
    // The result is kept in a member because capturePad clears _ChangeKey at once: the two
    // listeners below could no longer tell from it that this press was taken. They rely on this
    // one running first. Each press sets the flag anew, so it needs no reset.
    padPressTaken_ = isEnabled() && !_Mobile && _tabControls && _Gamepad && _ChangeKey;
    if (padPressTaken_) capturePad(input);
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (isEnabled() && _Gamepad && _tabControls && !padPressTaken_) navigate(button);
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!isEnabled() || !_Gamepad || !_tabControls || padPressTaken_ || !game::isPadStart(button)) return;
    saveGame(game::kSaveSlot, [this](bool ok) {
      // A slot that cannot be written must not leave the pad unable to pick an action.
      if (!ok) trace("Could not save the bindings to mySave before picking an action.");
      // The focus is compared inside the callback, so the action picked is the one focused when
      // the save reports back. An index that matches no action picks nothing.
      for (const Action& a : kActions)
        if (_GamepadIndex == a.focus) pick(a, true);
    });
  });
  prefs::checkPadOnEveryButton(*this, _Gamepad, [this] { setAndNotify(_recalc, true); });
}

// Maps the inputs and sets their labels before the joystick configuration is saved; the slot is
// saved 200 ms later.
void Design_798_798_PrefsControlsDesktop::installDefaultPad() {
  game::mapDefaultPad(*this);
  for (const Action& a : kActions) setAndNotify(this->*a.padLabel, std::string(a.binding.prefs.pad));
  saveJoystickConfig(kPadStore);
  runLater(kSaveMs, [this] { prefs::saveSlot(*this, "the default pad bindings"); });
}

void Design_798_798_PrefsControlsDesktop::installDefaultKeys() {
  game::bindDefaultKeys(*this);
  for (const Action& a : kActions) setAndNotify(this->*a.keyLabel, std::string(a.binding.prefs.key));
  setAndNotify(_tPause, std::string(game::kPauseControl));
  // The configuration is read after the default keys are bound, so the stored copy contains them.
  setGameAttribute(ga::kControls, CustomControls::getControlConfig(*this));
  runLater(kSaveMs, [this] { prefs::saveSlot(*this, "the default keys"); });
}

void Design_798_798_PrefsControlsDesktop::copyLabels(const char* list, Attr<std::string> Self::*Action::*label,
                                                     bool pad) {
  // The same index selects the action and its entry in the list; the default label of the chosen
  // device goes along with the request.
  for (size_t i = 0; i < kActions.size(); ++i) {
    const Action& a = kActions[i];
    setAndNotify(this->*(a.*label),
                 game::bindingLabel(*this, list, i, pad ? a.binding.prefs.pad : a.binding.prefs.key));
  }
}

double Design_798_798_PrefsControlsDesktop::rowY(int row) const {
  switch (row) {
    case 1:
      return _ButtonY1;
    case 2:
      return _ButtonY2;
    case 3:
      return _ButtonY3;
    // Row 4 has no attribute of its own and continues the spacing of the last two: with rows 2 and
    // 3 at 100 and 130 it lies at 160. Of the table's buttons only RIGHT uses it.
    default:
      return _ButtonY3 + (_ButtonY3 - _ButtonY2);
  }
}

void Design_798_798_PrefsControlsDesktop::layOut() {
  if (!_Mobile) {
    const double w = getScreenWidth();
    if (_tabControls) {
      _dToggle->setX(getScreenX() + 0.5 * w - _dToggle->getWidth() / 2);
      _dToggle->setY(getScreenY() + kToggleY);
      _dToggle->setAnimation(_Gamepad ? "Toggle1" : "Toggle2");
      auto put = [&](const ActorRef& b, double column, int row) {
        // Actors are placed in the scene, so the screen's corner is added; the text in drawPanel
        // is placed without it. On a screen 640 wide, a button 80 wide in column 0.25 starts 120
        // from the left edge.
        b->setX(getScreenX() + column * w - b->getWidth() / 2);
        b->setY(getScreenY() + rowY(row));
      };
      for (const Action& a : kActions) put(this->*a.button, a.column, a.row);
      put(_cPause, kPauseColumn, kPauseRow);
    } else {
      // A closed tab parks the buttons instead of recycling them, so the next opening only has to
      // place them.
      for (const Action& a : kActions) {
        (this->*a.button)->setX(kParked);
        (this->*a.button)->setY(kParked);
      }
      for (const ActorRef& b : {_cPause.get(), _dToggle.get()}) {
        b->setX(kParked);
        b->setY(kParked);
      }
    }
  }
  // Cleared on every path, even when nothing was placed, so that the next request is a change from
  // false to true.
  setAndNotify(_recalc, false);
}

void Design_798_798_PrefsControlsDesktop::drawPanel(Graphics& g, bool pad) {
  const double w = getScreenWidth();
  const Font* prompt = getFont(kPromptFont);
  g.fillColor = 0xFFFFFF;
  g.setFont(prompt);
  const char* text = !_ChangeKey ? kPausePrompt : pad ? "PRESS ANY BUTTON ON GAMEPAD" : "PRESS ANY KEY, 1-0, A-Z";
  // The pad prompt stays at 55. The keyboard prompt is at 50 while idle and moves to 60 while a
  // key is awaited.
  g.drawString(text, 0.5 * w - g.getTextWidth(prompt, text) / engineScale() / 2,
               pad || !_ChangeKey ? (pad ? 55 : 50) : 60);
  const Font* font = getFont(pad ? kPadFont : kKeyFont);
  g.setFont(font);
  const double drop = pad ? 10 : 9;
  // Uses the same column and rowY as layOut, which keeps the text on its button when the rows
  // move. The drop then lowers the text within the button.
  auto entry = [&](const char* name, const std::string& label, double column, int row) {
    const double y = rowY(row) + drop;
    g.drawString(name, column * w + kTextLeft, y);
    g.drawString(label, column * w + kLabelCentre - g.getTextWidth(font, label) / engineScale() / 2, y);
  };
  for (const Action& a : kActions) entry(a.text, this->*(pad ? a.padLabel : a.keyLabel), a.column, a.row);
  entry("PAUSE", pad ? _tPause.get() : std::string("P"), kPauseColumn, kPauseRow);
}

// From the mouse the click comes first; from the pad the flag does.
void Design_798_798_PrefsControlsDesktop::pick(const Action& a, bool fromPad) {
  if (fromPad) setAndNotify(this->*a.capture, true);
  game::playEffect(*this, getSound(kMenuClick));
  // Several actions can wait together: picking a second one leaves the first one's capture flag
  // set, and the next input then goes to both.
  setAndNotify(_ChangeKey, true);
  if (!fromPad) setAndNotify(this->*a.capture, true);
  // capturePad does not set this itself, so for a pad binding this line is what makes the next
  // init read the stored labels.
  setGameAttribute(ga::kChangedControls, true);
}

void Design_798_798_PrefsControlsDesktop::markFocus() {
  // PAUSE cannot take the focus, so it is dimmed whatever the index is.
  _cPause->setAlpha(kUnfocused);
  if (_GamepadIndex < 1 || _GamepadIndex > 9) return;
  for (const Action& a : kActions) (this->*a.button)->setAlpha(_GamepadIndex == a.focus ? kFocused : kUnfocused);
}

// The focus moves one step through the grid of the buttons' focus numbers.
void Design_798_798_PrefsControlsDesktop::navigate(const std::string& button) {
  // The numbers run 1 2 3 in the first row, 4 5 6 in the second, 7 8 under the centre and right
  // columns, and 9 below the centre. By the label table, Y moves up, A down, X left and B right.
  auto set = [this](double v) { setAndNotify(_GamepadIndex, v); };
  if (button == "0, 3") {
    if (_GamepadIndex >= 4 && _GamepadIndex <= 6)
      set(_GamepadIndex - 3);
    else if (_GamepadIndex >= 7 && _GamepadIndex <= 9)
      set(_GamepadIndex - 2);
  } else if (button == "0, 0") {
    if (_GamepadIndex == 7 || _GamepadIndex == 8)
      set(9);
    else if (_GamepadIndex >= 4 && _GamepadIndex <= 6)
      set(_GamepadIndex + 2);
    else if (_GamepadIndex >= 1 && _GamepadIndex <= 3)
      set(_GamepadIndex + 3);
  } else if (button == "0, 2") {
    // Left and right follow the numbers across row ends, so 4 goes left to 3; they stop at 1 and 9
    // without wrapping.
    if (_GamepadIndex > 1) set(_GamepadIndex - 1);
  } else if (button == "0, 1") {
    if (_GamepadIndex < 9) set(_GamepadIndex + 1);
  }
  setAndNotify(_GamepadCalc, true);
}

void Design_798_798_PrefsControlsDesktop::captureKey(const KeyEvent& e) {
  // Typed keys are not taken while a pad is in use, and a pad press is no typed key at all.
  if (e.fromPad() || game::gameFlag(*this, ga::kGamepad)) return;
  // Only printable characters of the bitmap fonts: space and the keys without a character
  // are the special keys' business, and anything else could not be drawn.
  if (e.charCode <= ' ' || e.charCode > '~') return;
  // The range test above leaves codes 33 to 126, which fit both the cast to char and toupper. The
  // page shows the character as typed while the list stores the capital: f is shown as f and
  // stored as F.
  const std::string typed(1, static_cast<char>(e.charCode));
  const std::string upper(1, static_cast<char>(std::toupper(e.charCode)));
  for (size_t i = 0; i < kActions.size(); ++i) {
    const Action& a = kActions[i];
    if (!(this->*a.capture)) continue;
    CustomControls::setControl(*this, a.binding.control, e.keyCode);
    game::setBindingElement(*this, ga::kKeyboardList, i, upper);
    setAndNotify(this->*a.keyLabel, typed);
    setAndNotify(this->*a.capture, false);
  }
  // Reached only with a usable key. The earlier returns leave _ChangeKey and the capture flags
  // set, so the page goes on waiting.
  endKeyCapture();
}

// The special key's label goes into the key list as well, so the page and the tutorial's
// prompts name the key after the next start too.
void Design_798_798_PrefsControlsDesktop::captureSpecialKey(int keyCode, const char* label) {
  // With one action waiting the order makes no difference; with several, each gets the key, one
  // after another in this order.
  for (size_t i : kSpecialKeyOrder) {
    const Action& a = kActions[i];
    if (!(this->*a.capture)) continue;
    CustomControls::setControl(*this, a.binding.control, keyCode);
    game::setBindingElement(*this, ga::kKeyboardList, i, label);
    setAndNotify(this->*a.keyLabel, std::string(label));
    setAndNotify(this->*a.capture, false);
  }
  endKeyCapture();
}

void Design_798_798_PrefsControlsDesktop::endKeyCapture() {
  setGameAttribute(ga::kChangedControls, true);
  setAndNotify(_ChangeKey, false);
  // Must follow setControl, so that the stored configuration has the new key when the delayed save
  // runs.
  setGameAttribute(ga::kControls, CustomControls::getControlConfig(*this));
  runLater(kSaveMs, [this] { prefs::saveSlot(*this, "the new key"); });
}

// A pad input drives one action only. An action that held it before loses it in the lists
// too: otherwise the next visit, which maps the saved inputs in list order, could hand it
// back to that action and undo the player's choice.
void Design_798_798_PrefsControlsDesktop::releaseFromOthers(const std::string& input,
                                                            const std::array<bool, 9>& bound) {
  // Without a new owner nothing is released; otherwise a press that bound no action would strip
  // the input from the one holding it.
  if (std::find(bound.begin(), bound.end(), true) == bound.end()) return;
  const Value inputs = getGameAttribute(ga::kGamepadControls);
  for (size_t i = 0; i < kActions.size(); ++i) {
    const Action& a = kActions[i];
    // If JUMP held "0, 0" and FIRE has just captured it, index 0 is skipped as bound and index 2
    // loses its input and label. A missing or short list is skipped too.
    if (bound[i] || !inputs.isList() || i >= inputs.list().size() || toText(inputs.list()[i]) != input) continue;
    game::setBindingElement(*this, ga::kGamepadControls, i, "");
    game::setBindingElement(*this, ga::kGamepadList, i, "");
    setAndNotify(this->*a.padLabel, std::string());
  }
}

void Design_798_798_PrefsControlsDesktop::capturePad(const std::string& input) {
  // An input with no label to show is not bound: the page could not say what the action is
  // bound to, and start and back keep their own work (start bound to Fire would both pause
  // and fire). The page goes on waiting, and the action keeps its binding.
  const PadLabel* known = nullptr;
  for (const PadLabel& p : kPadLabels)
    if (input == p.input) known = &p;
  if (!known) return;
  // Kept in an attribute because the delayed binding below reads the label after this method has
  // returned.
  setAndNotify(_pTextHolder, std::string(known->label));
  // The binding waits a moment, so that an action picked with this very press is bound too.
  runLater(kPadBindMs, [this, input] {
    std::array<bool, 9> bound{};
    for (size_t i = 0; i < kActions.size(); ++i) {
      const Action& a = kActions[i];
      if (!(this->*a.capture)) continue;
      mapJoystickButton(input, a.binding.control);
      game::setBindingElement(*this, ga::kGamepadList, i, _pTextHolder);
      game::setBindingElement(*this, ga::kGamepadControls, i, input);
      setAndNotify(this->*a.padLabel, _pTextHolder.get());
      setAndNotify(this->*a.capture, false);
      // Marks the new owners, so that releaseFromOthers spares them when it looks for earlier
      // holders of the input.
      bound[i] = true;
    }
    releaseFromOthers(input, bound);
  });
  // Ends the wait before the binding has run; the capture flags still name the actions for it. A
  // further press within those 100 ms is therefore not captured and can move the focus.
  setAndNotify(_ChangeKey, false);
  // Has the same delay as the binding and is scheduled after it, because the save has to find the
  // updated lists.
  runLater(kPadBindMs, [this] { prefs::saveSlot(*this, "the new pad input"); });
}

}  // namespace dx
