/*
 * Lays out the mission list and turns presses on it into scene changes. Most work is driven by
 * flags used as signals: raising _recalc places the header, the current page and the bottom row,
 * raising _GamepadCalc redraws the pad's focus, and raising _SceneMenu starts the chosen mission.
 * The listeners lower the first two again after their work. A press goes through saveThen first
 * and then to pickOnPage or leaveFor. The page number lives in _SceneIndex and is copied to a game
 * attribute, which the mouse listener reads, so both must change together.
 */
#include "scripts/ops/Design_790_790_OpsSceneIndex.h"

#include <string>

#include "platform/script/actor.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/ops_tabs.h"
#include "scripts/common/scene_ids.h"
#include "scripts/common/values.h"
#include "scripts/ops/hub_actors.h"
#include "scripts/ops/weapon_arming.h"

namespace dx {

namespace {
constexpr int kButtonType = 955, kArrowType = 1101, kHeaderType = 1289, kPageClick = 1151;
namespace sc = game::scene;
// One above the number of missions, because isOpen wants a value greater than the mission: 31 > 30
// opens the last one.
constexpr int kOpenAll = 31;  // the developer unlock: every mission of the list open
constexpr double kParked = -100, kArrowsWaiting = -500, kMenuRowY = 195, kHeaderY = 39;
// kNameMs has to stay below kSwitchMs: startChosen writes the mission's name on the first timer
// and leaves the hub on the second.
constexpr double kLeaveMs = 200, kNameMs = 200, kSwitchMs = 400, kFocusMs = 100;
constexpr double kLeaveFade = 0.1, kLoadingFade = 0.2;
// Column offsets from the centre, for places 1 to 5 of each row.
constexpr double kColumns[5] = {-130, -65, 0, 65, 130};
}  // namespace

// buttons_ holds the addresses of this object's own attributes in mission order, so a button can
// be found by number. Copying the object would leave the copy pointing at the first one's buttons.
Design_790_790_OpsSceneIndex::Design_790_790_OpsSceneIndex(Engine& engine)
    : SceneScript(engine), buttons_{&_scene1,  &_scene2,  &_scene3,  &_scene4,  &_scene5,  &_scene6,
                                    &_scene7,  &_scene8,  &_scene9,  &_scene10, &_scene11, &_scene12,
                                    &_scene13, &_scene14, &_scene15, &_scene16, &_scene17, &_scene18,
                                    &_scene19, &_scene20, &_scene21, &_scene22, &_scene23, &_scene24,
                                    &_scene25, &_scene26, &_scene27, &_scene28, &_scene29, &_scene30} {
  event(game::ev::kOpsTab, [this](const Args&) {
    game::opstab::answer(*this, _t5, game::opstab::kLevels, [this] {
      setAndNotify(_recalc, true);
      setAndNotify(_WeaponSelector, asNumber(getValueForScene(game::bh::kOpsWeapons, "WeaponSelector")));
    });
  });
}

// Missions count from 1 and the array from 0. Nothing checks the range, so callers must pass 1 to
// 30.
Attr<ActorRef>& Design_790_790_OpsSceneIndex::missionButton(int k) { return *buttons_[k - 1]; }

// The comparison is strict: with an unlock value of 5, missions 1 to 4 are open and 5 is closed. A
// value that is no number opens none.
bool Design_790_790_OpsSceneIndex::isOpen(int mission) const {
  const Value unlocked = getGameAttribute(game::ga::kLevelUnlock);
  return unlocked.isNumber() && unlocked.number() > mission;
}

int Design_790_790_OpsSceneIndex::page() const {
  return _SceneIndex == 1 || _SceneIndex == 2 || _SceneIndex == 3 ? static_cast<int>(_SceneIndex) : 0;
}

void Design_790_790_OpsSceneIndex::init() {
  // Written before the starting page and the button faces are worked out, since both read this
  // attribute.
  if (game::gameFlag(*this, game::ga::kDebug)) setGameAttribute(game::ga::kLevelUnlock, kOpenAll);
  setAndNotify(_Mobile, game::isMobileTrue(*this));
  for (int k = 1; k <= kMissions; ++k) ops::createInto(*this, missionButton(k), kButtonType, kParked, kParked);
  ops::createInto(*this, _sceneMain, kButtonType, kParked, kParked)->setAnimation("main");
  ops::createInto(*this, _sceneStory, kButtonType, kParked, kParked)->setAnimation("story");
  ops::createInto(*this, _scenePrefs, kButtonType, kParked, kParked)->setAnimation("prefs");
  ops::createInto(*this, _sceneback, kArrowType, kArrowsWaiting, kArrowsWaiting)->setAnimation("7");
  ops::createInto(*this, _sceneforward, kArrowType, kArrowsWaiting, kArrowsWaiting)->setAnimation("8");
  setAndNotify(_Gamepad, game::gameFlag(*this, game::ga::kGamepad));
  chooseStartingPage();
  // The page is known before the game's "SceneIndex" is written: a press reads that to learn
  // which page's buttons to test, so it must name the page shown from the start.
  setGameAttribute(game::ga::kSceneIndex, _SceneIndex.get());
  showFaces();
  ops::createInto(*this, _HeaderText, kHeaderType, kArrowsWaiting, kArrowsWaiting)->setAnimation("1");
  trace("LEVEL UNLOCK: " + toText(getGameAttribute(game::ga::kLevelUnlock)));

  onChange(_SceneMenu, [this](const Value& v) {
    if (isEnabled() && v.boolean()) setAndNotify(_recalc, true);
  });
  // The arrows are not part of park; a separate listener on the same flag moves them away.
  onChange(_t5, [this](const Value& v) {
    if (isEnabled() && !v.boolean()) park();
  });
  onChange(_t5, [this](const Value& v) {
    if (!isEnabled() || !v.boolean()) return;
    setAndNotify(_WeaponSelector, ops::weaponsTabSelector(*this));
    ops::armWeapon(*this, _WeaponSelector);
  });
  // Header, pages and bottom row are separate listeners on one flag. Each tests the v it is
  // handed, not _recalc, which an earlier listener may already have lowered. The notification for
  // that lowering carries false and is turned away by the same test.
  onChange(_recalc, [this](const Value& v) { placeHeader(v); });
  // One listener per page, of which only the one matching page() goes on to move buttons.
  for (int p = 1; p <= kPages; ++p) onChange(_recalc, [this, p](const Value& v) { placePage(p, v); });
  onChange(_recalc, [this](const Value& v) { placeMenuRow(v); });
  onChange(_t5, [this](const Value& v) { placeArrows(v); });
  onChange(_t5, [this](const Value& v) {
    if (!isEnabled() || v.boolean()) return;
    _sceneback->setXY(kParked, kParked, true, true);
    _sceneforward->setXY(kParked, kParked, true, true);
  });
  // Entering pad mode draws the focus after a short delay, so the dimming appears without a
  // further press.
  onChange(_Gamepad, [this](const Value& v) {
    if (isEnabled() && v.boolean()) runLater(kFocusMs, [this] { setAndNotify(_GamepadCalc, true); });
  });
  for (int p = 1; p <= kPages; ++p) onChange(_GamepadCalc, [this, p](const Value& v) { highlight(p, v); });
  onChange(_Gamepad, [this](const Value& v) { restoreAlpha(v); });

  struct Exit {
    Attr<ActorRef>* button;
    int scene;
  };
  // The lambda copies e, because the loop variable is gone by the time of a press. The pointer
  // inside it stays good, as it leads to a member of this object.
  for (Exit e : {Exit{&_sceneMain, sc::kPreMain}, Exit{&_sceneStory, sc::kStory}, Exit{&_scenePrefs, sc::kPrefs}})
    addMousePressedListener([this, e] {
      if (!shown() || !(*e.button)->isMouseDown() || isTransitioning()) return;
      saveThen([this, e] { runLater(kLeaveMs, [this, e] { leaveFor(e.scene); }); });
    });
  addMousePressedListener([this] {
    if (!shown() || isTransitioning()) return;
    if (_sceneback->isMouseDown()) turnPage(-1);
    if (_sceneforward->isMouseDown()) turnPage(+1);
  });
  // A press anywhere on the shown tab saves, even if it hits no button, and the hit test runs when
  // the save reports back. The page is captured before the save, so turning the page meanwhile
  // does not change which ten buttons are tested.
  addMousePressedListener([this] {
    if (!shown() || isTransitioning()) return;
    const double p = asNumber(getGameAttribute(game::ga::kSceneIndex));
    if (p != 1 && p != 2 && p != 3) return;
    saveThen([this, p] { pickOnPage(static_cast<int>(p), 0); });
  });
  onChange(_SceneMenu, [this](const Value& v) { startChosen(v); });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (shown() && _Gamepad) moveFocus(button);
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (!shown() || !_Gamepad) return;
    const bool back = button == "0, 4" || button == "0, +axis 2";
    const bool forward = button == "0, 5" || button == "0, +axis 5";
    if (!back && !forward) return;
    // The page turns first, so that the focus is then drawn on the ten buttons now in view.
    turnPage(back ? -1 : +1);
    setAndNotify(_GamepadCalc, true);
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (shown() && _Gamepad && game::isPadStart(button) && !isTransitioning()) confirmFocus();
  });
  addAnyGamepadPressedListener([this](const std::string&) {
    if (isEnabled()) game::opstab::wakePadLater(*this, _Gamepad, game::opstab::PadSource::GameAttribute);
  });
}

void Design_790_790_OpsSceneIndex::chooseStartingPage() {
  // The list opens on the page of the next mission to win; a value out of range keeps the
  // page the scene gives.
  const Value unlocked = getGameAttribute(game::ga::kLevelUnlock);
  if (!unlocked.isNumber()) return;
  const double u = unlocked.number();
  // An unlock value of 10 gives page 1 and 11 gives page 2, where mission 11 is the next one to
  // win. The upper limit of the last range takes in 31, the value with everything won.
  if (u >= 1 && u <= 10)
    setAndNotify(_SceneIndex, 1);
  else if (u >= 11 && u <= 20)
    setAndNotify(_SceneIndex, 2);
  else if (u >= 21 && u <= kOpenAll)
    setAndNotify(_SceneIndex, 3);
}

void Design_790_790_OpsSceneIndex::showFaces() {
  // With no number in "LevelUnlock" every button keeps its type's own face.
  const Value unlocked = getGameAttribute(game::ga::kLevelUnlock);
  if (!unlocked.isNumber()) return;
  for (int k = 1; k <= kMissions; ++k) missionButton(k)->setAnimation(isOpen(k) ? twoDigits(k) : "00");
}

void Design_790_790_OpsSceneIndex::park() {
  for (ActorRef a : {_HeaderText.get(), _scenePrefs.get(), _sceneMain.get(), _sceneStory.get()})
    a->setXY(kParked, kParked, true, true);
  for (int k = 1; k <= kMissions; ++k) missionButton(k)->setXY(kParked, kParked, true, true);
}

// Returning early while _t5 is false leaves _recalc as it is; the flag is lowered only after the
// header has been placed.
void Design_790_790_OpsSceneIndex::placeHeader(const Value& v) {
  if (!isEnabled() || !v.boolean() || !_t5) return;
  _HeaderText->setXY(getScreenX() + getScreenWidth() / 2 - _HeaderText->getWidth() / 2, kHeaderY, true, true);
  if (page()) _HeaderText->setAnimation(std::to_string(page()));
  setAndNotify(_recalc, false);
}

// Moves all thirty buttons, not just ten, so those of the page left behind are parked. When page()
// is 0 no listener gets past the first test and the buttons stay put.
void Design_790_790_OpsSceneIndex::placePage(int p, const Value& v) {
  if (!isEnabled() || !v.boolean() || !_t5 || page() != p) return;
  const double c = getScreenWidth() / 2;
  for (int k = 1; k <= kMissions; ++k) {
    // For mission 17 on page 2 the place is 17 - 10 = 7, the column (7 - 1) % 5 = 1 and the offset
    // -65, in the second row. Mission 7 gets -3 there and mission 21 gets 11, so both are parked.
    const int place = k - kPerPage * (p - 1);  // 1 to 10 on this page
    if (place < 1 || place > kPerPage) {
      missionButton(k)->setXY(kParked, kParked, true, true);
      continue;
    }
    const int column = (place - 1) % 5;
    // The width comes from missions 1 to 5 whatever the page, so the buttons of one column share
    // the same x even if their own widths differ.
    const double w = missionButton(column + 1)->getWidth();
    missionButton(k)->setXY(c - w / 2 + kColumns[column], place <= 5 ? _Row1Y : _Row2Y, true, true);
  }
  setAndNotify(_recalc, false);
}

// From left to right the row is main, preferences, story, the same order as focus places 11, 12
// and 13.
void Design_790_790_OpsSceneIndex::placeMenuRow(const Value& v) {
  if (!isEnabled() || !v.boolean() || !_t5) return;
  const double c = getScreenWidth() / 2;
  _sceneMain->setXY(c - _sceneMain->getWidth() / 2 - 65, kMenuRowY, true, true);
  _scenePrefs->setXY(c - _scenePrefs->getWidth() / 2, kMenuRowY, true, true);
  _sceneStory->setXY(c - _sceneStory->getWidth() / 2 + 65, kMenuRowY, true, true);
  setAndNotify(_recalc, false);
}

// _ButtonXoffset is the gap from the centre to the inner edge of each arrow. With the centre at
// 240, an offset of 170 and an arrow 40 wide, the left one starts at 30 and the right one at 410.
void Design_790_790_OpsSceneIndex::placeArrows(const Value& v) {
  if (!isEnabled() || !v.boolean()) return;
  const double c = getScreenWidth() / 2;
  _sceneback->setXY(c - (_sceneback->getWidth() + _ButtonXoffset), _ButtonY, true, true);
  _sceneforward->setXY(c + _ButtonXoffset, _ButtonY, true, true);
}

// Pages wrap round: back from 1 gives 0 and so 3, forward from 3 gives 4 and so 1. _SceneIndex
// must be set before _recalc is raised, because the placing listeners read the page from it.
void Design_790_790_OpsSceneIndex::turnPage(int step) {
  double p = _SceneIndex + step;
  if (p < 1) p = kPages;
  if (p > kPages) p = 1;
  setAndNotify(_SceneIndex, p);
  if (isBehaviorEnabledForScene(game::bh::kPlaySfx))
    playSoundOnChannel(getSound(kPageClick), checkedInt(_UISoundChannel));
  setAndNotify(_recalc, true);
  setGameAttribute(game::ga::kSceneIndex, _SceneIndex.get());
}

// Runs once per page for each raise of _GamepadCalc, and all three runs lower the flag, whether or
// not their page is shown. Focus 14 has no button, so the alphas stay as they were.
void Design_790_790_OpsSceneIndex::highlight(int p, const Value& v) {
  if (!isEnabled() || !v.boolean()) return;
  if (_Gamepad && page() == p) {
    const int f = checkedInt(_GamepadIndex);
    if (f >= 1 && f <= kFocusStory) {
      std::array<ActorRef, 13> set;
      // On page 3, focus 4 picks set[3], which is mission 24; the other twelve entries drop to
      // half strength.
      for (int i = 1; i <= kPerPage; ++i) set[i - 1] = missionButton(kPerPage * (p - 1) + i);
      set[kFocusMain - 1] = _sceneMain, set[kFocusPrefs - 1] = _scenePrefs, set[kFocusStory - 1] = _sceneStory;
      for (int i = 0; i < 13; ++i) set[i]->setAlpha(i + 1 == f ? 1.0 : 0.5);
    }
  }
  setAndNotify(_GamepadCalc, false);
}

void Design_790_790_OpsSceneIndex::restoreAlpha(const Value& v) {
  // Pad mode ending shows every button of the page at full strength again, the preferences
  // button with the rest.
  if (!isEnabled() || v.boolean() || !page()) return;
  for (int i = 1; i <= kPerPage; ++i) missionButton(kPerPage * (page() - 1) + i)->setAlpha(1);
  for (ActorRef a : {_sceneback.get(), _sceneforward.get(), _sceneMain.get(), _sceneStory.get(), _scenePrefs.get()})
    a->setAlpha(1);
}

void Design_790_790_OpsSceneIndex::saveThen(std::function<void()> next) {
  // What follows a save runs whether or not the slot could be written: the progress in memory
  // is whole, and a full disk must not keep the player in the hub.
  saveGame(game::kSaveSlot, [next = std::move(next)](bool) { next(); });
}

void Design_790_790_OpsSceneIndex::leaveFor(int scene) {
  // The preferences' RETURN leads back to where they were opened from: here, through "PreOps".
  if (scene == sc::kPrefs) setGameAttribute(game::ga::kCentralStationReferrer, "OPS");
  stopAllSounds();
  switchScene(Value(scene), {}, createCrossfadeTransition(kLeaveFade));
}

void Design_790_790_OpsSceneIndex::pickOnPage(int p, int focus) {
  for (int i = 1; i <= kPerPage; ++i) {
    const int k = kPerPage * (p - 1) + i;
    const bool chosen = focus ? focus == i : missionButton(k)->isMouseDown();
    // A closed mission is passed over without any response. On page 2 focus 3 means mission 13,
    // which needs an unlock value of at least 14.
    if (!chosen || !isOpen(k)) continue;
    // The index is stored before _SceneMenu is raised, since that notification sets off
    // startChosen, whose timer reads it.
    setAndNotify(_SceneSwitchIndex, k);
    setAndNotify(_SceneMenu, true);
  }
}

void Design_790_790_OpsSceneIndex::startChosen(const Value& v) {
  if (!isEnabled() || !v.boolean() || isTransitioning()) return;
  // Every choice starts its own two timers, and each name timer writes the mission chosen
  // last, so "SceneName" holds whichever wrote last when the hub is left. A second switch
  // comes during the first one's fade and is ignored.
  saveThen([this] {
    runLater(kNameMs, [this] {
      const int mission = checkedInt(_SceneSwitchIndex);
      // An index outside 1 to 30 leaves the earlier scene name in place, and the loading scene is
      // still entered.
      if (mission >= 1 && mission <= kMissions) setGameAttribute(game::ga::kSceneName, twoDigits(mission));
    });
    runLater(kSwitchMs, [this] { switchScene(Value(sc::kLoading), {}, createCrossfadeTransition(kLoadingFade)); });
  });
}

// Places 1 to 5 and 6 to 10 are the two mission rows and 11 to 13 the bottom row. Up from 8 gives
// 3 and up from 12 gives 8; left and right step through the places in order and stop at 1 and 14.
void Design_790_790_OpsSceneIndex::moveFocus(const std::string& button) {
  double f = _GamepadIndex;
  if (button == "0, 3") {
    if (f >= 6 && f <= 10) setAndNotify(_GamepadIndex, f -= 5);
    if (f >= 11 && f <= 13) setAndNotify(_GamepadIndex, f -= 4);
  } else if (button == "0, 0") {
    // The lower row is tested first because f changes as it moves. The other way round, 2 would
    // become 7 and then 11, skipping a row. Places 6 and 10 have nothing below them and stay.
    if (f >= 7 && f <= 9) setAndNotify(_GamepadIndex, f += 4);
    if (f >= 1 && f <= 5) setAndNotify(_GamepadIndex, f += 5);
  } else if (button == "0, 2") {
    if (f > 1) setAndNotify(_GamepadIndex, f - 1);
  } else if (button == "0, 1") {
    if (f < kFocusEnd) setAndNotify(_GamepadIndex, f + 1);
  }
  runLater(kFocusMs, [this] {
    // A focus the scene data set beyond the last place comes back to it.
    if (_GamepadIndex > kFocusEnd) setAndNotify(_GamepadIndex, kFocusEnd);
    setAndNotify(_GamepadCalc, true);
  });
}

// The focus is read once the save has reported back, so a move made in between counts. Places 1 to
// 10 use the same pickOnPage as the mouse, including its check for closed missions.
void Design_790_790_OpsSceneIndex::confirmFocus() {
  saveThen([this] {
    const int f = checkedInt(_GamepadIndex);
    if (f >= 1 && f <= kPerPage && page())
      pickOnPage(page(), f);
    else if (f == kFocusMain)
      leaveFor(sc::kPreMain);
    else if (f == kFocusPrefs)
      runLater(kLeaveMs, [this] { leaveFor(sc::kPrefs); });
    else if (f == kFocusStory)
      runLater(kLeaveMs, [this] { leaveFor(sc::kStory); });
  });
}

}  // namespace dx
