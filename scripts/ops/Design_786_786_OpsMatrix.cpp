/*
 * Runs the six-tab bar of the hub. Six flags hold which tab is chosen, and a flag that turns true
 * makes onFlag mark its button, play the click and shout to the scene. A mouse press sets the
 * flags at once in chooseTab, while a pad step first moves _GamepadIndex and onPadApply turns that
 * into flags later. Both paths then raise _SwitchTabs, on which onSwitchTabs shows or parks the
 * side panels. The flags must be set before _SwitchTabs, because its handler reads them.
 */
#include "scripts/ops/Design_786_786_OpsMatrix.h"

#include "platform/script/actor.h"
#include "platform/script/graphics.h"
#include "scripts/common/keys.h"
#include "scripts/common/ops_tabs.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"
#include "scripts/ops/hub_actors.h"

namespace dx {

namespace {
constexpr int kBackdrop = 1287, kBackground = 1103, kSidePanel = 1277, kTabButton = 1106, kTabIcon = 1108;
constexpr int kTabClick = 1150, kLabelFont = 1279;
constexpr double kSlot = 80, kPanelOffset = 180, kPanelY = 40, kPanelParkedX = -100;
struct TabLabel {
  const char* text;
  double centre;  // from the screen's middle
};
// Each centre is the middle of an 80-wide slot: the first tab's slot runs from -240 to -160, so
// its label is centred on -200.
constexpr TabLabel kLabels[6] = {{"STATISTICS", -200}, {"CHARACTER", -120}, {"WEAPONS", -40},
                                 {"STORE", 40},        {"LEVELS", 120},     {"CONTINUE", 200}};
// The tabs whose pages leave room for the side panels.
constexpr bool kPanelsShown[6] = {true, true, false, false, false, true};
}  // namespace

Design_786_786_OpsMatrix::Design_786_786_OpsMatrix(Engine& engine) : SceneScript(engine) {}

// These arrays give the numbered attributes an index: position k belongs to tab k + 1, and kLabels
// and kPanelsShown follow the same order.
std::array<Attr<bool>*, 6> Design_786_786_OpsMatrix::flags() { return {&_t1, &_t2, &_t3, &_t4, &_t5, &_t6}; }
std::array<Attr<ActorRef>*, 6> Design_786_786_OpsMatrix::tabs() {
  return {&_tab1, &_tab2, &_tab3, &_tab4, &_tab5, &_tab6};
}
std::array<Attr<ActorRef>*, 6> Design_786_786_OpsMatrix::icons() {
  return {&_tabicon1, &_tabicon2, &_tabicon3, &_tabicon4, &_tabicon5, &_tabicon6};
}

void Design_786_786_OpsMatrix::init() {
  const double c = getScreenWidth() / 2, h = getScreenHeight();
  _Mobile = game::isMobileTrue(*this);
  ops::createInto(*this, _BlueBkgd, kBackdrop, 0, 0, BACK);
  _BlueBkgd->growTo(1.8, 1.8, 0.1);
  // The offset is half of 1.8 times the width, to match the size growTo is heading for: 360 for a
  // backdrop 400 wide.
  _BlueBkgd->setX(c - _BlueBkgd->getWidth() * 0.5 * 1.8);
  _BlueBkgd->setZIndex(0);
  _Gamepad = game::gameFlag(*this, game::ga::kGamepad);
  if (!game::isMobileTrue(*this)) {
    enableJoystick();
    setJoySensitivity(0.15);
  }
  setGameAttribute(game::ga::kIsPaused, false);
  ops::createInto(*this, _BG1, kBackground, 0, 10, BACK)->setAnimation("6");
  ops::createInto(*this, _VertBG1, kSidePanel, 0, 10, FRONT);
  ops::createInto(*this, _VertBG2, kSidePanel, 0, 10, FRONT);
  runLater(100, [this] { placeBackground(); });
  // An invisible button off the screen that serves as a measure: its height sets the y of the
  // whole row, so it has to exist before the buttons below.
  ops::createInto(*this, _OpsTabY, kTabButton, -200, -200, BACK)->setAlpha(0);
  // The blanks extend the row by one slot at each end: the tabs take c - 240 to c + 240, and the
  // blanks start at c - 320 and c + 240.
  ops::createInto(*this, _tabBlank1, kTabButton, c - 4 * kSlot, h - _OpsTabY->getHeight(), BACK)->setAnimation("blank");
  ops::createInto(*this, _tabBlank2, kTabButton, c + 3 * kSlot, h - _OpsTabY->getHeight(), BACK)->setAnimation("blank");
  for (int k = 0; k < game::opstab::kTabs; ++k)
    ops::createInto(*this, *tabs()[k], kTabButton, c + (k - 3) * kSlot, h - _OpsTabY->getHeight(), MIDDLE);
  showActiveTab(game::opstab::kStatistics);
  _t1 = true;
  // The same kind of measure for the icons; placeIcons reads its height.
  ops::createInto(*this, _OpsIconY, kTabIcon, -200, -200, BACK)->setAlpha(0);
  for (int k = 0; k < game::opstab::kTabs; ++k)
    ops::createInto(*this, *icons()[k], kTabIcon, 0, k < 2 ? 215 : 245, FRONT)->setAnimation(std::to_string(k + 1));
  runLater(200, [this] { placeIcons(); });
  for (int k = 0; k < game::opstab::kTabs; ++k) setAndNotify(*flags()[k], k == 0);
  showActiveTab(game::opstab::kStatistics);
  // The flags were set before their listeners are attached below, so onFlag does not run for the
  // opening tab and its shout has to be sent from here.
  runLater(game::opstab::kFirstShoutMs, [this] { shoutToScene(game::ev::kOpsTab); });

  onChange(_SwitchTabs, [this](const Value& v) { onSwitchTabs(v); });
  addWhenDrawingListener([this](Graphics& g, double, double) { drawLabels(g); });
  for (int k = 0; k < game::opstab::kTabs; ++k) onChange(*flags()[k], [this, k](const Value& v) { onFlag(k + 1, v); });
  onChange(_GamepadCalc, [this](const Value& v) { onPadApply(v); });
  for (int k = 0; k < game::opstab::kTabs; ++k)
    addMousePressedListener([this, k] {
      if (isEnabled() && (*tabs()[k])->isMouseDown()) chooseTab(k + 1);
    });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (isEnabled()) onPadStep(button);
  });
}

void Design_786_786_OpsMatrix::showActiveTab(int tab) {
  for (int k = 0; k < game::opstab::kTabs; ++k) (*tabs()[k])->setAnimation(k + 1 == tab ? "2" : "1");
}

void Design_786_786_OpsMatrix::chooseTab(int tab) {
  // The chosen flag is announced before the later ones are cleared, so its shout goes out
  // mid-switch; the tabs read their flags only after their wait.
  for (int k = 0; k < game::opstab::kTabs; ++k) setAndNotify(*flags()[k], k + 1 == tab);
  setAndNotify(_SwitchTabs, true);
}

void Design_786_786_OpsMatrix::onFlag(int tab, const Value& v) {
  // Flags being cleared also arrive here and stop at this test, so only the chosen tab is marked
  // and announced.
  if (!isEnabled() || !v.boolean()) return;
  showActiveTab(tab);
  if (isBehaviorEnabledForScene(game::bh::kPlaySfx))
    playSoundOnChannel(getSound(kTabClick), checkedInt(_UISoundChannel));
  shoutToScene(game::ev::kOpsTab);
}

void Design_786_786_OpsMatrix::placeBackground() {
  const double c = getScreenWidth() / 2;
  _BG1->setX(c - _BG1->getWidth() / 2);
  _BG1->setY(28);
  placePanels(true);
  _VertBG1->setY(kPanelY);
  _VertBG2->setY(kPanelY);
}

void Design_786_786_OpsMatrix::placeIcons() {
  // Each icon sits 5 pixels into its tab button. The buttons stand in scene coordinates, so
  // the icons do too: were the camera ever moved, they stay on their buttons.
  const double c = getScreenWidth() / 2;
  // k + 1 - 4 is the same slot as k - 3 for the buttons: the first icon goes to c - 235, on the
  // button at c - 240.
  for (int k = 0; k < game::opstab::kTabs; ++k) {
    (*icons()[k])->setX(c + (k + 1 - 4) * kSlot + 5);
    (*icons()[k])->setY(getScreenHeight() - (_OpsIconY->getHeight() + 10));
  }
}

// Shown panels have their middles 180 to the left and right of the screen's middle; with c = 320
// and a width of 100 they start at 90 and 450. One width serves both, as they share an actor type.
void Design_786_786_OpsMatrix::placePanels(bool shown) {
  const double c = getScreenWidth() / 2, w = _VertBG1->getWidth();
  _VertBG1->setX(shown ? c - w / 2 - kPanelOffset : kPanelParkedX);
  _VertBG2->setX(shown ? c - w / 2 + kPanelOffset : kPanelParkedX);
}

void Design_786_786_OpsMatrix::onSwitchTabs(const Value& v) {
  if (!isEnabled() || !v.boolean()) return;
  for (int k = 0; k < game::opstab::kTabs; ++k)
    if (*flags()[k]) placePanels(kPanelsShown[k]);
  // Lowering the flag calls for no further work: a notification with false ends at the first test
  // above.
  setAndNotify(_SwitchTabs, false);
}

void Design_786_786_OpsMatrix::onPadStep(const std::string& button) {
  // _GamepadCalc is up only while onPadApply works. Presses during the 100 ms wait still count, so
  // two quick steps from tab 1 take the index to 3.
  if (!_Gamepad || _GamepadCalc) return;
  const bool previous = button == "0, left hat" || button == "0, 13";
  const bool next = button == "0, right hat" || button == "0, 14";
  if (!previous && !next) return;
  // The index stops at 1 and at the last tab without wrapping, yet a press at either end still
  // schedules the apply.
  if (previous && _GamepadIndex > 1) setAndNotify(_GamepadIndex, _GamepadIndex - 1);
  if (next && _GamepadIndex < game::opstab::kTabs) setAndNotify(_GamepadIndex, _GamepadIndex + 1);
  runLater(100, [this] { setAndNotify(_GamepadCalc, true); });
}

void Design_786_786_OpsMatrix::onPadApply(const Value& v) {
  if (!isEnabled() || !v.boolean()) return;
  // Index 4 sets the fourth flag and clears the other five. An index that equals no tab number
  // would leave the flags as they were.
  for (int k = 1; k <= game::opstab::kTabs; ++k)
    if (_GamepadIndex == k)
      for (int i = 0; i < game::opstab::kTabs; ++i) setAndNotify(*flags()[i], i + 1 == k);
  setAndNotify(_SwitchTabs, true);
  // Lowered last, after the flags and panels are dealt with, which lets onPadStep accept presses
  // again.
  setAndNotify(_GamepadCalc, false);
}

void Design_786_786_OpsMatrix::drawLabels(Graphics& g) {
  if (!isEnabled()) return;
  const Font* font = getFont(kLabelFont);
  g.setFont(font);
  const double c = getScreenWidth() / 2;
  // Half the text width, brought to scene units by the engine scale, is taken off the centre: at
  // scale 2, WEAPONS measured 120 wide would start at c - 70.
  for (const TabLabel& l : kLabels)
    g.drawString(l.text, c + l.centre - getTextWidth(font, l.text) / engineScale() / 2, getScreenHeight() - 12);
}

}  // namespace dx
