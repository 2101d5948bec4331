/*
 * Offers the two ways out of the preferences, to the main menu or back to where the player came
 * from. The tab event sets _tabContinue, which places or parks the two buttons and switches their
 * labels on or off. On the pad, _GamepadContinue holds the choice, a start button confirms it, and
 * _GamepadCalc refreshes the highlight. Mouse and pad both go through leave, which lifts the
 * pause, keeps the preferences and tidies up before the scene changes.
 */
#include "scripts/prefs/Design_799_799_PrefsContinue.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/values.h"
#include "scripts/prefs/pad_check.h"
#include "scripts/prefs/prefs_slot.h"

namespace dx {

namespace {

namespace ga = game::ga;
namespace ev = game::ev;
namespace sc = game::scene;

constexpr int kButtonType = 1097;
constexpr int kLabelFont = 1218;
constexpr double kParked = -100;
constexpr double kFlagReadMs = 100, kPlaceMs = 100, kHighlightMs = 100;
constexpr double kMouseWaitMs = 300, kPadReturnWaitMs = 200;
constexpr double kCrossfadeSeconds = 0.1;
constexpr double kChosen = 1.0, kOther = 0.5;
// The touch build frees the game's picture atlases on the way out.
constexpr int kFirstAtlas = 8, kLastAtlas = 23;
// A joystick this small is no joystick a player could hold.
constexpr double kJoystickUp = 1;

// The two buttons: top edge and label line from a third of the screen's height.
struct Button {
  const char* label;
  double top, labelY;
};
// Offsets are added to a third of the screen's height. At a height of 300, MAIN MENU has its top
// at 70 and its label at 80, RETURN at 140 and 150.
constexpr Button kMainMenu{"MAIN MENU", -30, -20}, kReturn{"RETURN", 40, 50};

}  // namespace

Design_799_799_PrefsContinue::Design_799_799_PrefsContinue(Engine& engine) : SceneScript(engine) {
  event(ev::kPrefsTab, [this](const Args&) {
    runLater(kFlagReadMs,
             [this] { setAndNotify(_tabContinue, game::sceneFlag(*this, game::bh::kPrefsMatrix, "tab_Continue")); });
  });
}

// The comparison is exact, and a value that is not text, like any other text, leads to kLoading.
int Design_799_799_PrefsContinue::returnScene(const Value& referrer) {
  if (referrer.isText() && referrer.text() == "OPS") return sc::kPreOps;
  if (referrer.isText() && referrer.text() == "Tutorial") return sc::kPreTutorial;
  return sc::kLoading;
}

void Design_799_799_PrefsContinue::init() {
  setAndNotify(_Mobile, game::gameFlag(*this, ga::kIsMobile));
  // Both buttons are created on every platform, as touch builds use this page too; they stay off
  // screen until the tab opens.
  _mContinue = createRecycledActor(getActorType(kButtonType), kParked, kParked, FRONT);
  _mContinue->setAnimation("3");
  _mMainMenu = createRecycledActor(getActorType(kButtonType), kParked, kParked, FRONT);
  _mMainMenu->setAnimation("3");
  setAndNotify(_Gamepad, game::gameFlag(*this, ga::kGamepad));

  onChange(_tabContinue, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) runLater(kPlaceMs, [this] { place(); });
  });
  onChange(_tabContinue, [this](const Value& v) {
    if (isEnabled() && !isTrue(v)) park();
  });
  addWhenDrawingListener([this](Graphics& g, double, double) {
    if (!isEnabled() || !_tabContinue) return;
    const Font* font = getFont(kLabelFont);
    g.setFont(font);
    const double c = getScreenWidth() / 2, third = getScreenHeight() / 3;
    for (const Button& b : {kMainMenu, kReturn})
      g.drawString(b.label, c - g.getTextWidth(font, b.label) / engineScale() / 2, third + b.labelY);
  });
  // Either attribute turning true refreshes the highlight, so it also appears when a pad is first
  // noticed, not just after a button press. The test of _Gamepad keeps a _GamepadCalc pulse from
  // dimming a button when there is no pad.
  for (Attr<bool>* pulse : {&_GamepadCalc, &_Gamepad})
    onChange(*pulse, [this](const Value& v) {
      if (isEnabled() && isTrue(v) && !_Mobile && _Gamepad) highlight();
    });
  addMousePressedListener([this] {
    // The transition test keeps a press from starting a second exit while a scene change is
    // running.
    if (isEnabled() && _tabContinue && _mMainMenu->isMouseDown() && !isTransitioning())
      leave(sc::kPreMain, kMouseWaitMs);
  });
  addMousePressedListener([this] {
    // The referrer is read at the moment of the press, so the latest value decides the
    // destination.
    if (isEnabled() && _tabContinue && _mContinue->isMouseDown() && !isTransitioning())
      leave(returnScene(getGameAttribute(ga::kCentralStationReferrer)), kMouseWaitMs);
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!isEnabled() || _Mobile || !_Gamepad || !_tabContinue) return;
    // MAIN MENU is the upper button and RETURN the lower, so the two inputs select directly
    // instead of stepping. Other buttons leave the choice alone but still refresh the highlight.
    if (button == "0, 3")
      setAndNotify(_GamepadContinue, false);
    else if (button == "0, 0")
      setAndNotify(_GamepadContinue, true);
    runLater(kHighlightMs, [this] { setAndNotify(_GamepadCalc, true); });
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!isEnabled() || _Mobile || !_Gamepad || !_tabContinue || !game::isPadStart(button) || isTransitioning()) return;
    if (_GamepadContinue) {
      leave(returnScene(getGameAttribute(ga::kCentralStationReferrer)), kPadReturnWaitMs);
    } else {
      // The pause-aware behaviours re-read "IsPaused" on the way out.
      setGameAttribute(ga::kIsPaused, false);
      // The pause must be lifted before this shout, or its listeners would read the old value;
      // leave clears it again for both exits.
      shoutToScene(ev::kPrefs);
      leave(sc::kPreMain, kMouseWaitMs);
    }
  });
  prefs::checkPadOnEveryButton(*this, _Gamepad);
}

// Adds the screen's offset to the same centre and third that the labels use, so button and label
// line up.
void Design_799_799_PrefsContinue::place() {
  const double c = getScreenWidth() / 2, third = getScreenHeight() / 3;
  for (auto [button, desc] : {std::pair{&_mMainMenu, kMainMenu}, std::pair{&_mContinue, kReturn}}) {
    (*button)->setX(getScreenX() + c - (*button)->getWidth() / 2);
    (*button)->setY(getScreenY() + third + desc.top);
  }
}

void Design_799_799_PrefsContinue::park() {
  for (Attr<ActorRef>* button : {&_mMainMenu, &_mContinue}) {
    (*button)->setX(kParked);
    (*button)->setY(kParked);
  }
}

// Everything up to the timer happens at once; the scene itself changes after waitMs.
void Design_799_799_PrefsContinue::leave(int scene, double waitMs) {
  // Clears both the script's own flag and the game-wide attribute, which are separate values.
  setAndNotify(_IsPaused, false);
  setGameAttribute(ga::kIsPaused, false);
  prefs::keepPreferences(*this);
  // The hub and the menus have no gravity of their own.
  if (scene == sc::kPreOps || scene == sc::kPreMain) setGravity(0, 0);
  // MAIN MENU from a preferences tab that stands over a scene of play takes the walker's joystick with it.
  if (_Mobile && scene == sc::kPreMain && getCurrentSceneName() != sc::nameOf(sc::kPrefs) &&
      getJoystickRadius(game::kHeroJoystick) > kJoystickUp)
    removeJoystick(game::kHeroJoystick);
  // Asks for each atlas from 8 to 23 whether it is loaded, so those not in memory are passed over.
  if (_Mobile)
    for (int atlas = kFirstAtlas; atlas <= kLastAtlas; ++atlas)
      if (atlasIsLoaded(atlas)) unloadAtlas(atlas);
  // The scene number is captured by value because the parameter is gone when the timer fires.
  // Sounds play on through the wait and stop just before the switch.
  runLater(waitMs, [this, scene] {
    stopAllSounds();
    switchScene(Value(scene), Transition{}, createCrossfadeTransition(kCrossfadeSeconds));
  });
}

// Sets both alphas each time, so exactly one button is at full strength whichever was chosen
// before.
void Design_799_799_PrefsContinue::highlight() {
  _mContinue->setAlpha(_GamepadContinue ? kChosen : kOther);
  _mMainMenu->setAlpha(_GamepadContinue ? kOther : kChosen);
}

}  // namespace dx
