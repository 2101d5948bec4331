/*
 * Runs the settings page from two tables: kSwitches ties each switch's actor to its game
 * attribute, local copy and scene behaviour, and kPages says which switches a page shows. The tab
 * event sets _tabSettings, whose handlers place or park the actors; _recalc then lays out the page
 * numbered by _SettingsIndex, and _GamepadCalc shows the pad's focus through alpha. Mouse and pad
 * both end in toggle and turnPage. The game attribute is the authority for a setting, while the
 * copies serve the difficulty label and the traces. init must have created all actors before any
 * handler runs, as they are used without null tests.
 */
#include "scripts/prefs/Design_798_798_PrefsSettings.h"

#include <cmath>

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"
#include "scripts/prefs/pad_check.h"

namespace dx {

namespace {

namespace ga = game::ga;
namespace bh = game::bh;

using S = Design_798_798_PrefsSettings;

constexpr int kButtonType = 1101, kHeadingType = 1280;
constexpr int kLabelFont = 567;
constexpr int kMenuClick = 1151;
constexpr double kFirstStateMs = 100, kFlagReadMs = 100, kLayoutMs = 100;
// Three off-screen places: kWaiting for the arrows and heading until the tab is first used,
// kParked for whatever a page does not show, and kArrowsAside for the arrows' x when the tab
// closes.
constexpr double kParked = -100, kWaiting = -500, kArrowsAside = -150;
constexpr double kHeadingY = 39, kLabelDrop = 42;
constexpr double kFocused = 1.0, kUnfocused = 0.5;
const char* const kOnLook = "15";
const char* const kOffLook = "14";

// Each page: its heading look, its upper and lower switch (index into kSwitches, -1 none)
// and their labels. Page 2's label says which way the difficulty is set.
struct Page {
  const char* heading;
  int upper, lower;
  const char* upperLabel;
  const char* lowerLabel;
};
// The numbers are positions in kSwitches, so page 1 shows entries 1 and 2. Page 2 has no fixed
// label because the draw listener picks EASY or HARD from the copy.
constexpr Page kPages[3] = {
    {"1", 1, 2, "MUSIC", "SOUND EFFECTS"},
    {"2", 0, -1, nullptr, nullptr},
    {"3", 3, 4, "FILM GRAIN", "SCANLINES"},
};

bool isOne(const std::string& b, const char* a, const char* c) { return b == a || b == c; }

}  // namespace

// The order matters beyond creation: kPages and the copying loop in init address these entries by
// index, so moving one means changing both.
const std::array<S::Switch, 5> S::kSwitches = {{
    {&S::_sDifficulty, ga::kDifficultyEasy, &S::_bDifficulty, nullptr},
    {&S::_sMusic, ga::kPlayMusic, &S::_bMusic, bh::kPlayMusic},
    {&S::_sSoundEffects, ga::kPlaySfx, &S::_bSFX, bh::kPlaySfx},
    {&S::_sFilmGrain, ga::kFilmGrain, &S::_bFilmGrain, nullptr},
    {&S::_sScanlines, ga::kScanlines, &S::_bScanlines, nullptr},
}};

// The fraction is cut off before the test, so 0.5 counts as off, while 1.7 and -1 count as on. NAN
// and infinity count as off.
bool Design_798_798_PrefsSettings::settingOn(const Value& v) const {
  const double n = asNumber(v);
  return std::isfinite(n) && std::trunc(n) != 0;
}

Design_798_798_PrefsSettings::Design_798_798_PrefsSettings(Engine& engine) : SceneScript(engine) {
  event(game::ev::kPrefsTab, [this](const Args&) {
    // The tab's flag is read a little after the event, when its handlers have had their turn.
    runLater(kFlagReadMs,
             [this] { setAndNotify(_tabSettings, game::sceneFlag(*this, bh::kPrefsMatrix, "tab_Settings")); });
  });
}

void Design_798_798_PrefsSettings::init() {
  setAndNotify(_Mobile, game::gameFlag(*this, ga::kIsMobile));
  setAndNotify(_Gamepad, game::gameFlag(*this, ga::kGamepad));
  for (size_t i : {0, 3, 1, 4, 2})
    setAndNotify(this->*kSwitches[i].copy, settingOn(getGameAttribute(kSwitches[i].setting)));
  for (const Switch& s : kSwitches) {
    Attr<ActorRef>& actor = this->*s.actor;
    actor = createRecycledActor(getActorType(kButtonType), kParked, kParked, FRONT);
    // The look is chosen from the attribute as it stands after the delay, not at creation. Holding
    // s by reference is sound although the loop has ended, because it refers to an element of the
    // static kSwitches.
    runLater(kFirstStateMs, [this, &s] {
      (this->*s.actor)->setAnimation(settingOn(getGameAttribute(s.setting)) ? kOnLook : kOffLook);
    });
  }
  _back = createRecycledActor(getActorType(kButtonType), kWaiting, kWaiting, FRONT);
  _back->setAnimation("7");
  _forward = createRecycledActor(getActorType(kButtonType), kWaiting, kWaiting, FRONT);
  _forward->setAnimation("8");
  _HeaderText = createRecycledActor(getActorType(kHeadingType), kWaiting, kWaiting, FRONT);
  _HeaderText->setAnimation("1");

  onChange(_tabSettings, [this](const Value& v) {
    if (!isEnabled() || !isTrue(v)) return;
    runLater(kLayoutMs, [this] {
      // The tab may have closed again in the meantime: its switches must not stay over
      // another tab's page.
      if (!_tabSettings) return;
      // The column is a first arrangement; the pulse that follows makes layOutPage keep the open
      // page's switches and park the others.
      placeColumn();
      setAndNotify(_recalc, true);
    });
  });
  onChange(_tabSettings, [this](const Value& v) {
    if (isEnabled() && !isTrue(v)) parkAll();
  });
  // The arrows are placed as soon as the tab opens, ahead of the switches, which wait for
  // kLayoutMs.
  onChange(_tabSettings, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) placeArrows();
  });
  // parkAll also moves the arrows; this handler gives them their own x and leaves y alone.
  onChange(_tabSettings, [this](const Value& v) {
    if (!isEnabled() || isTrue(v)) return;
    _back->setX(kArrowsAside);
    _forward->setX(kArrowsAside);
  });
  onChange(_recalc, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) layOutPage();
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled() || !_tabSettings) return;
    const Font* font = getFont(kLabelFont);
    g.setFont(font);
    const int page = static_cast<int>(_SettingsIndex);
    // The index is a double, so a fraction or a number outside 1 to 3 draws no labels and never
    // reaches the table. For example, 1.5 is cut to 1, differs from 1.5, and returns.
    if (page != _SettingsIndex || page < 1 || page > 3) return;
    const Page& p = kPages[page - 1];
    const char* upperLabel = page == 2 ? (_bDifficulty ? "EASY" : "HARD") : p.upperLabel;
    const double c = getScreenWidth() / 2;
    // A null label means the page has no such switch. With the default rows, the labels are drawn
    // at 70 + 42 = 112 and 130 + 42 = 172, each centred by its scaled width.
    for (auto [label, row] : {std::pair{upperLabel, _ButtonY1.get()}, std::pair{p.lowerLabel, _ButtonY3.get()}})
      if (label) g.drawString(label, c - g.getTextWidth(font, label) / engineScale() / 2, row + kLabelDrop);
  });
  onChange(_GamepadCalc, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) markFocus();
  });
  addMousePressedListener([this] {
    if (!isEnabled() || !_tabSettings || !_back->isMouseDown()) return;
    turnPage(-1);
    setAndNotify(_recalc, true);
  });
  addMousePressedListener([this] {
    if (!isEnabled() || !_tabSettings || !_forward->isMouseDown()) return;
    turnPage(+1);
    setAndNotify(_recalc, true);
  });
  // One listener for each switch, each testing its own actor.
  for (const Switch& s : kSwitches)
    addMousePressedListener([this, &s] {
      if (!isEnabled() || !_tabSettings) return;
      if ((this->*s.actor)->isMouseDown()) toggle(s);
      // Tied to the first entry so that a press traces the settings once, not once per switch.
      if (&s == &kSwitches[0] && game::gameFlag(*this, ga::kDebug)) traceSettings();
    });

  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!isEnabled() || _Mobile || !_tabSettings) return;
    // The focus stops at both ends: "0, 3" moves it only from 2 to 1, and "0, 0" only from 1 to 2.
    if (button == "0, 3" && _GamepadIndex == 2)
      setAndNotify(_GamepadIndex, 1);
    else if (button == "0, 0" && _GamepadIndex == 1)
      setAndNotify(_GamepadIndex, 2);
    setAndNotify(_GamepadCalc, true);
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!isEnabled()) return;
    if (_Gamepad && _tabSettings && _ShowShaders) {
      // Left shoulder or trigger gives -1, right gives 1, and any other input 0, which turns no
      // page.
      const int by = isOne(button, "0, 4", "0, +axis 2") ? -1 : isOne(button, "0, 5", "0, +axis 5") ? 1 : 0;
      if (by != 0) {
        turnPage(by);
        if (const Sound* click = getSound(kMenuClick); click && isBehaviorEnabledForScene(bh::kPlaySfx))
          playSoundOnChannel(click, std::trunc(_UISoundChannel.get()));
        // A new page starts with the focus on its upper switch, so an index of 2 is not carried
        // over to a page with a single switch.
        setAndNotify(_GamepadIndex, 1);
        setAndNotify(_recalc, true);
      }
      setAndNotify(_GamepadCalc, true);
    }
    if (game::gameFlag(*this, ga::kDebug)) tracePage();
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!isEnabled() || _Mobile || !_tabSettings || !game::isPadStart(button)) return;
    // The difficulty page has one switch, whatever the focus says.
    const Switch* s = _SettingsIndex == 2 || _GamepadIndex == 1 ? upper() : _GamepadIndex == 2 ? lower() : nullptr;
    // There is no switch when the page or focus number is out of range; the press then changes
    // nothing.
    if (s) toggle(*s);
    setAndNotify(_GamepadCalc, true);
  });
  prefs::checkPadOnEveryButton(*this, _Gamepad);
}

// Needs no test for -1, since each entry of kPages has an upper switch. It returns null only if
// the index matches no page.
const S::Switch* Design_798_798_PrefsSettings::upper() const {
  for (int page = 1; page <= 3; ++page)
    if (_SettingsIndex == page) return &kSwitches[kPages[page - 1].upper];
  return nullptr;
}

// Null on page 2, whose lower entry is -1, so a caller must rule that page out or test the result.
const S::Switch* Design_798_798_PrefsSettings::lower() const {
  for (int page = 1; page <= 3; ++page)
    if (_SettingsIndex == page && kPages[page - 1].lower >= 0) return &kSwitches[kPages[page - 1].lower];
  return nullptr;
}

namespace {

// The x takes the screen's offset into account here, while y is used as given, so callers add
// getScreenY themselves.
void centre(Script& self, const ActorRef& a, double y) {
  a->setX(self.getScreenX() + self.getScreenWidth() / 2 - a->getWidth() / 2);
  a->setY(y);
}

void park(const ActorRef& a) {
  a->setX(kParked);
  a->setY(kParked);
}

}  // namespace

// One column, the arrangement the page layout then replaces.
void Design_798_798_PrefsSettings::placeColumn() {
  // With the default rows the gap is 30, which puts the five switches at 70, 100, 130, 160 and 190
  // below the screen's top. Without the screen effects the last two stay parked.
  const double top = getScreenY(), gap = _ButtonY3 - _ButtonY2;
  centre(*this, _sDifficulty, top + _ButtonY1);
  centre(*this, _sMusic, top + _ButtonY2);
  centre(*this, _sSoundEffects, top + _ButtonY3);
  if (!_ShowShaders) return;
  centre(*this, _sFilmGrain, top + _ButtonY3 + gap);
  centre(*this, _sScanlines, top + _ButtonY3 + 2 * gap);
}

void Design_798_798_PrefsSettings::layOutPage() {
  _HeaderText->setX(getScreenX() + getScreenWidth() / 2 - _HeaderText->getWidth() / 2);
  _HeaderText->setY(kHeadingY);
  for (int page = 1; page <= 3; ++page) {
    if (_SettingsIndex != page) continue;
    const Page& p = kPages[page - 1];
    _HeaderText->setAnimation(p.heading);
    // Goes through all five switches, so those of the page just left are parked in the same pass.
    // On page 1 music takes the first row, sound effects the third, and the other three go off
    // screen.
    for (int i = 0; i < static_cast<int>(kSwitches.size()); ++i) {
      const ActorRef& a = this->*kSwitches[i].actor;
      if (i == p.upper)
        centre(*this, a, getScreenY() + _ButtonY1);
      else if (i == p.lower)
        centre(*this, a, getScreenY() + _ButtonY3);
      else
        park(a);
    }
  }
  // Lowers the pulse once the layout is done, ready for the next request.
  setAndNotify(_recalc, false);
}

void Design_798_798_PrefsSettings::parkAll() {
  for (const Switch& s : kSwitches) park(this->*s.actor);
  for (const ActorRef& a : {_back.get(), _forward.get(), _HeaderText.get()}) park(a);
}

void Design_798_798_PrefsSettings::placeArrows() {
  const double c = getScreenWidth() / 2;
  // The arrows mirror each other: the back arrow's right edge and the forward arrow's left edge
  // are both _ButtonXoffset from the centre.
  _back->setX(c - (_back->getWidth() + _ButtonXoffset));
  _back->setY(_ButtonY);
  _forward->setX(c + _ButtonXoffset);
  _forward->setY(_ButtonY);
}

// The click is decided before the switch moves, so turning the effects off still clicks.
// The game attribute, not the copy, says which way the switch goes.
void Design_798_798_PrefsSettings::toggle(const Switch& s) {
  game::playEffect(*this, getSound(kMenuClick));
  // Inverts the stored value: a setting of 1 turns off, 0 turns on.
  const bool on = !settingOn(getGameAttribute(s.setting));
  (this->*s.actor)->setAnimation(on ? kOnLook : kOffLook);
  Attr<bool>& copy = this->*s.copy;
  // Assigned without a notification; propertyChanged below announces it once the look and the
  // scene behaviour already match. The game attribute is written last, so at that announcement it
  // still holds the old value.
  copy = on;
  // Null for difficulty, film grain and scanlines, which have no behaviour to switch here.
  if (s.behaviour) {
    if (on)
      enableBehaviorForScene(s.behaviour);
    else
      disableBehaviorForScene(s.behaviour);
  }
  propertyChanged(copy.field(), copy.toValue());
  setGameAttribute(s.setting, on);
}

void Design_798_798_PrefsSettings::markFocus() {
  // Page 2 is handled first because it has no lower switch; on pages 1 and 3 lower() is not null
  // and can be used directly. With focus 2 on page 1, sound effects gets alpha 1.0 and music 0.5.
  if (_SettingsIndex == 2) {
    _sDifficulty->setAlpha(kFocused);
  } else if (const Switch* up = upper(); up && (_GamepadIndex == 1 || _GamepadIndex == 2)) {
    (this->*up->actor)->setAlpha(_GamepadIndex == 1 ? kFocused : kUnfocused);
    (this->*lower()->actor)->setAlpha(_GamepadIndex == 2 ? kFocused : kUnfocused);
  }
  if (game::gameFlag(*this, ga::kDebug)) traceSettings();
}

// Back from the first page wraps to the last, forward from the last to the first; without
// the screen-effects page there are two.
void Design_798_798_PrefsSettings::turnPage(int by) {
  const double pages = _ShowShaders ? 3 : 2;
  if (by < 0)
    _SettingsIndex = _SettingsIndex > 1 ? _SettingsIndex - 1 : pages;
  else
    _SettingsIndex = _SettingsIndex < pages ? _SettingsIndex + 1 : 1;
  // The plain assignment above notifies nobody, so the change is announced here. Laying out the
  // new page is left to the caller, which pulses _recalc.
  propertyChanged(_SettingsIndex.field(), _SettingsIndex.toValue());
}

// Prints the local copies, not the game attributes, so it shows what the page believes.
void Design_798_798_PrefsSettings::traceSettings() {
  auto text = [](bool b) { return std::string(b ? "true" : "false"); };
  trace("DIFFICULTY: " + text(_bDifficulty));
  trace("MUSIC: " + text(_bMusic));
  trace("SFX: " + text(_bSFX));
  trace("FILMGRAIN: " + text(_bFilmGrain));
  trace("SCANLINES: " + text(_bScanlines));
}

void Design_798_798_PrefsSettings::tracePage() {
  auto text = [](bool b) { return std::string(b ? "true" : "false"); };
  trace("SETTINGS INDEX: " + numberToText(_SettingsIndex));
  trace("TAB SETTINGS: " + text(_tabSettings));
  trace("GAMEPAD: " + text(_Gamepad));
  trace("SHOW SHADERS: " + text(_ShowShaders));
}

}  // namespace dx
