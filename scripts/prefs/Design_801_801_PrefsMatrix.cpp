/*
 * Builds the tab bar in stages and keeps its four tabs in step. init makes the actors off screen,
 * sets the switches and registers the listeners; setUp later raises _recalc, and the listeners on
 * it place the icons, the background and, after a further wait, the tabs. A mouse press opens and
 * lights its tab at once, while a pad press only moves _GamepadIndex and leaves the opening to a
 * delayed _GamepadCalc pulse. Both ways end in the shout that tells the pages to read the flags,
 * so the flags must be set before it.
 */
#include "scripts/prefs/Design_801_801_PrefsMatrix.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/CustomControls.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"
#include "scripts/prefs/pad_check.h"

namespace dx {

namespace {

namespace ga = game::ga;
namespace ev = game::ev;

using M = Design_801_801_PrefsMatrix;

constexpr int kBackdropType = 1287, kTabType = 1097, kIconType = 1099, kBackgroundType = 1103;
constexpr int kLabelFont = 1279;
constexpr int kTabClick = 1150;
// Counted from init, setUp runs at 300 ms, the tabs are placed at 400 and the first shout goes out
// at 500, when the bar is in place.
constexpr double kSetUpMs = 300, kPlaceMs = 100, kAnnounceMs = 200, kPadStepMs = 100;
constexpr double kParked = -265, kParkedSmall = -100;
constexpr double kBackdropGrowth = 1.8, kBackdropGrowSeconds = 0.1;
// The first two are measured up from the bottom of the screen, the last down from its top.
constexpr double kIconRise = 42, kLabelRise = 14, kBackgroundTop = 25;
// One tab step of 120 beyond the outer tabs: -240 - 120 = -360 and 120 + 120 = 240.
constexpr double kFillerLeft = -360, kFillerRight = 240;
constexpr double kPadSensitivity = 0.15;

bool isOne(const std::string& b, const char* a, const char* c) { return b == a || b == c; }

}  // namespace

// The order is the tab number less one, which the mouse, the pad index and open and light all
// count by. Each label centre is its left edge plus 60, half of the 120 between tabs, so the two
// columns move together.
const std::array<M::Tab, 4> M::kTabs = {{
    {&M::_tabControls, &M::_TabControls, &M::_IconControls, "1", "CONTROLS", -180, -240},
    {&M::_tabSettings, &M::_TabSettings, &M::_IconSettings, "2", "SETTINGS", -60, -120},
    {&M::_tabStore, &M::_TabStore, &M::_IconStore, "3", "STORE", 60, 0},
    {&M::_tabContinue, &M::_TabContinue, &M::_IconContinue, "4", "SKIP", 180, 120},
}};

void Design_801_801_PrefsMatrix::init() {
  setAndNotify(_Mobile, game::gameFlag(*this, ga::kIsMobile));
  // The backdrop grows to cover wider screens than the stage.
  _BlueBkgd = createRecycledActor(getActorType(kBackdropType), 0, 0, BACK);
  _BlueBkgd->growTo(kBackdropGrowth, kBackdropGrowth, kBackdropGrowSeconds);
  // 0.9 is half of kBackdropGrowth: the offset is half the grown width as long as getWidth still
  // gives the width before growing. Change the two together.
  _BlueBkgd->setX(getScreenWidth() / 2 - 0.9 * _BlueBkgd->getWidth());
  _BlueBkgd->setZIndex(0);
  for (Attr<ActorRef>* filler : {&_TabB1, &_TabB2}) {
    *filler = createRecycledActor(getActorType(kTabType), kParkedSmall, kParkedSmall, BACK);
    (*filler)->setAnimation("blank");
  }
  // The buttons must exist before light, which sets the animation of all four.
  for (const Tab& tab : kTabs) this->*tab.button = createRecycledActor(getActorType(kTabType), kParked, kParked, FRONT);
  light(1);
  open(1);
  setAndNotify(_Gamepad, game::gameFlag(*this, ga::kGamepad));
  if (!game::gameFlag(*this, ga::kIsMobile)) {
    enableJoystick();
    setJoySensitivity(kPadSensitivity);
  }
  if (!_Mobile && game::gameFlag(*this, ga::kChangedControls)) restoreBindings();
  applySettingSwitch(ga::kPlayMusic, game::bh::kPlayMusic);
  applySettingSwitch(ga::kPlaySfx, game::bh::kPlaySfx);
  runLater(kSetUpMs, [this] { setUp(); });

  onChange(_recalc, [this](const Value& v) {
    if (!isEnabled() || !isTrue(v)) return;
    open(1);
    runLater(kPlaceMs, [this] { placeTabs(); });
  });
  onChange(_recalc, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) placeIcons();
  });
  // The text width is divided by the engine scale before it is halved. On a screen 640 wide, a
  // CONTROLS text 80 wide at scale 2 starts at 320 - 180 - 20 = 120.
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled() || !_recalc) return;
    const Font* font = getFont(kLabelFont);
    g.setFont(font);
    for (const Tab& tab : kTabs)
      g.drawString(tab.label,
                   getScreenWidth() / 2 + tab.labelCentre - g.getTextWidth(font, tab.label) / engineScale() / 2,
                   getScreenHeight() - kLabelRise);
  });
  onChange(_recalc, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) placeBackground();
  });
  onChange(_GamepadCalc, [this](const Value& v) {
    if (isEnabled() && isTrue(v) && !_Mobile) applyPadStep();
  });
  // One listener for each tab, with its own copy of k, counted from 1.
  for (size_t k = 1; k <= kTabs.size(); ++k)
    addMousePressedListener([this, k] {
      if (!isEnabled() || !(this->*kTabs[k - 1].button)->isMouseDown()) return;
      game::playEffect(*this, getSound(kTabClick));
      open(k);
      light(k);
      shoutToScene(ev::kPrefsTab);
      if (k == 3) trace("SEND STORE");
    });
  // A press the bindings page waits for is bound, not a step along the bar; this bar hears
  // each press before the page does, while the page still waits.
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (isEnabled() && _Gamepad && _recalc && !prefs::bindingTakesPadPress(*this)) step(button);
  });
  // The flag turns on only after a delay, so a press that finds _Gamepad still false wakes the pad
  // without moving along the bar.
  prefs::checkPadOnEveryButton(*this, _Gamepad);
}

// Only a setting that is a plain on or off moves the switch; anything else leaves the state
// the scene's data gave it.
void Design_801_801_PrefsMatrix::applySettingSwitch(const char* setting, const char* behaviour) {
  const Value v = getGameAttribute(setting);
  if (isStrictTrue(v))
    enableBehaviorForScene(behaviour);
  else if (isStrictFalse(v))
    disableBehaviorForScene(behaviour);
}

// The player's bindings as the store holds them. The store is at least as new as the slot, so
// they are not read back from the slot: that would also undo whatever the mission changed
// since its last save (the referrer, the checkpoint, the kills).
void Design_801_801_PrefsMatrix::restoreBindings() {
  CustomControls::applyControlConfig(*this, getGameAttribute(ga::kControls));
  game::restorePadBindings(*this);
}

void Design_801_801_PrefsMatrix::setUp() {
  setAndNotify(_recalc, true);
  open(1);
  runLater(kAnnounceMs, [this] { shoutToScene(ev::kPrefsTab); });
}

// Flags are written in tab order: going from 4 to 1 raises the first before it drops the last, so
// a listener on a flag may find two true. The pages can rely on the flags once the loop is done.
void Design_801_801_PrefsMatrix::open(size_t k) {
  for (size_t i = 0; i < kTabs.size(); ++i) setAndNotify(this->*kTabs[i].flag, i + 1 == k);
}

// Changes only the look; callers pair it with open to move the flags.
void Design_801_801_PrefsMatrix::light(size_t k) {
  for (size_t i = 0; i < kTabs.size(); ++i) (this->*kTabs[i].button)->setAnimation(i + 1 == k ? "on" : "off");
}

void Design_801_801_PrefsMatrix::placeIcons() {
  const double c = getScreenWidth() / 2;
  for (const Tab& tab : kTabs) {
    Attr<ActorRef>& icon = this->*tab.icon;
    icon = createRecycledActor(getActorType(kIconType), kParkedSmall, kParkedSmall, FRONT);
    icon->setAnimation(tab.iconLook);
    // Centres the icon on its tab; the store tab's width serves for all four, which share one
    // actor type. With tabs 120 wide and an icon 30 wide, SETTINGS gives -120 + 60 - 15 = -75 from
    // the centre.
    icon->setX(getScreenX() + c + tab.leftEdge + _TabStore->getWidth() / 2 - icon->getWidth() / 2);
    icon->setY(getScreenHeight() - kIconRise);
  }
}

void Design_801_801_PrefsMatrix::placeBackground() {
  _Background = createRecycledActor(getActorType(kBackgroundType), kParked, kParked, MIDDLE);
  _Background->setAnimation("6");
  _Background->setZIndex(0);
  _Background->setX(getScreenX() + getScreenWidth() / 2 - _Background->getWidth() / 2);
  _Background->setY(getScreenY() + kBackgroundTop);
}

void Design_801_801_PrefsMatrix::placeTabs() {
  const double c = getScreenWidth() / 2, h = getScreenHeight();
  light(1);
  _TabB1->setX(getScreenX() + c + kFillerLeft);
  _TabB1->setY(h - _TabB1->getHeight());
  _TabB2->setX(getScreenX() + c + kFillerRight);
  _TabB2->setY(h - _TabB2->getHeight());
  for (const Tab& tab : kTabs) {
    Attr<ActorRef>& button = this->*tab.button;
    button->setX(getScreenX() + c + tab.leftEdge);
    button->setY(getScreenY() + h - button->getHeight());
  }
}

// A step at either end keeps the index, and still clicks and announces the tab again.
void Design_801_801_PrefsMatrix::step(const std::string& button) {
  // Only the index moves here. Two right presses within 100 ms take it from 1 to 3 before the
  // first pulse, so tab 2 is never opened and tab 3 is opened by both pulses.
  if (isOne(button, "0, left hat", "0, 13")) {
    if (_GamepadIndex > 1) setAndNotify(_GamepadIndex, _GamepadIndex - 1);
  } else if (isOne(button, "0, right hat", "0, 14")) {
    if (_GamepadIndex < 4) setAndNotify(_GamepadIndex, _GamepadIndex + 1);
  } else {
    return;
  }
  runLater(kPadStepMs, [this] { setAndNotify(_GamepadCalc, true); });
}

void Design_801_801_PrefsMatrix::applyPadStep() {
  for (size_t k = 1; k <= kTabs.size(); ++k) {
    // The index is a double but holds whole numbers, so the exact comparison matches one tab.
    if (_GamepadIndex != static_cast<double>(k)) continue;
    open(k);
    light(k);
    game::playEffect(*this, getSound(kTabClick));
  }
  shoutToScene(ev::kPrefsTab);
  // Lowered again so that the next step's true is a change; the listener ignores this false.
  setAndNotify(_GamepadCalc, false);
}

}  // namespace dx
