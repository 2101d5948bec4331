// The preferences' tab bar: its timeline, the tabs by mouse and pad, the announcements the
// pages wait for, and the scene's sound switches set from the settings on entry.
#include <gtest/gtest.h>

#include "platform/script/actor.h"
#include "support/packs/prefs_pack.h"

namespace dx::testing {
namespace {

// Runs the preferences scene in stepped time and checks which tab is open, what is drawn, and how
// often PREFSTAB and the tab click occur. Settings go in before start(), or before the scene is
// entered again; a test then steps to a moment named in prefs:: and presses a tab or sends a pad
// string. openTab() turns the four flags named here into one number, so they must stay in tab
// order: entry k - 1 belongs to tab k.
const char* const kFlags[] = {"tab_Controls", "tab_Settings", "tab_Store", "tab_Continue"};

// Gives the open tab's number only if exactly one flag is set; none gives 0 and two give -2.
// Comparing with a tab number therefore also proves that the other three are closed.
int openTab(PrefsScene& w) {
  int open = 0, count = 0;
  for (int k = 1; k <= 4; ++k)
    if (w.tabOpen(kFlags[k - 1])) open = k, ++count;
  return count == 1 ? open : -count;
}

TEST(PrefsTabBar, OpensOnControlsAndIsBuiltPlacedAndAnnouncedInItsOwnTime) {
  PrefsScene w;
  w.start();
  EXPECT_EQ(openTab(w), 1) << "from the start, before anything is shown";
  EXPECT_LT(w.tab(1)->getX(), 0) << "the tabs wait off-screen";
  EXPECT_FALSE(w.drew("CONTROLS"));
  w.step(prefs::kBuilt);
  EXPECT_TRUE(w.drew("CONTROLS"));
  EXPECT_TRUE(w.drew("SKIP"));
  EXPECT_EQ(w.eventCount("PREFSTAB"), 0);
  w.step(prefs::kPlaced - prefs::kBuilt);
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_DOUBLE_EQ(w.tab(k)->getX(), 120.0 * (k - 1)) << "120 pixels apart from the stage's left edge";
    EXPECT_DOUBLE_EQ(w.tab(k)->getY(), 320 - 24) << "on the bottom edge";
    EXPECT_EQ(w.tab(k)->getAnimation(), k == 1 ? "on" : "off");
  }
  w.step(prefs::kAnnounced - prefs::kPlaced);
  EXPECT_EQ(w.eventCount("PREFSTAB"), 1);
  EXPECT_EQ(openTab(w), 1);
  w.step(200);
  EXPECT_EQ(w.eventCount("PREFSTAB"), 1) << "announced once by itself";
}

TEST(PrefsTabBar, TheLabelsStandCentredUnderTheirTabs) {
  PrefsScene w;
  w.start();
  w.step(prefs::kBuilt);
  w.draw();
  const double centres[] = {60, 180, 300, 420};
  const char* const labels[] = {"CONTROLS", "SETTINGS", "STORE", "SKIP"};
  for (int k = 0; k < 4; ++k) {
    SCOPED_TRACE(labels[k]);
    bool found = false;
    for (const DrawnText& t : w.texts())
      if (t.text == labels[k]) {
        found = true;
        // Only a third of the reported width counts: a width of 90 puts the centre 15 pixels right
        // of t.x.
        EXPECT_NEAR(t.x + t.width / 3 / 2, centres[k], 1);
        EXPECT_DOUBLE_EQ(t.y, 320 - 14);
      }
    EXPECT_TRUE(found);
  }
}

TEST(PrefsTabBar, AMousePressOnATabOpensItClicksAndAnnouncesItEvenWhenItWasOpen) {
  for (int k = 1; k <= 4; ++k) {
    SCOPED_TRACE(k);
    PrefsScene w;
    w.start();
    w.step(prefs::kPageOpen);
    // Drops the announcement the bar made by itself, so the count of one below belongs to the
    // press. For k = 1 the tab is open already, so the press counts without a change of tab.
    w.clearEvents();
    w.click(w.tab(k));
    EXPECT_EQ(openTab(w), k);
    EXPECT_EQ(w.eventCount("PREFSTAB"), 1);
    EXPECT_EQ(w.clicks(prefs::kTabClick), 1);
    for (int i = 1; i <= 4; ++i) EXPECT_EQ(w.tab(i)->getAnimation(), i == k ? "on" : "off");
    EXPECT_EQ(w.traced("SEND STORE"), k == 3);
  }
}

TEST(PrefsTabBar, ClicksOnlyWhileTheEffectsSwitchIsOn) {
  PrefsScene w;
  w.attribute("PlaySFX", false);
  w.start();
  w.step(prefs::kPageOpen);
  w.click(w.tab(2));
  EXPECT_EQ(openTab(w), 2);
  EXPECT_EQ(w.clicks(prefs::kTabClick), 0);
}

TEST(PrefsTabBar, ThePadStepsThroughTheTabsWithTheHatOnceTheBarIsBuilt) {
  struct Case {
    const char* name;
    bool gamepad, mobile;
    int mouseFirst;  // a tab clicked first, 0 for none
    std::vector<std::string> presses;
    // The open tab and GamepadIndex are checked apart because they can differ: on the touch build
    // the hat moves the index to 2 while tab 1 stays open.
    int open, index, announced, clicked;
  };
  // Four presses to the right go 2, 3, 4, 4 and still count four announcements. After a mouse
  // press on tab 3 the index is still 1, so one step right opens tab 2, not 4.
  const Case cases[] = {
      {"right opens the second", true, false, 0, {"0, right hat"}, 2, 2, 1, 1},
      {"the button form of the hat", true, false, 0, {"0, 14", "0, 14"}, 3, 3, 2, 2},
      {"left on the first stays and announces again", true, false, 0, {"0, left hat"}, 1, 1, 1, 1},
      {"right at the end stays", true, false, 0, {"0, 14", "0, 14", "0, 14", "0, 14"}, 4, 4, 4, 4},
      {"other buttons move nothing", true, false, 0, {"0, 0", "0, 7"}, 1, 1, 0, 0},
      {"the mouse does not move the pad's index", true, false, 3, {"0, right hat"}, 2, 2, 1, 1},
      {"no pad in use", false, false, 0, {"0, right hat"}, 1, 1, 0, 0},
      {"a touch build keeps its tab", true, true, 0, {"0, right hat"}, 1, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrefsScene w;
    w.attribute("Gamepad", c.gamepad);
    w.attribute("IsMobile", c.mobile);
    w.start();
    w.step(prefs::kPageOpen);
    if (c.mouseFirst) w.click(w.tab(c.mouseFirst));
    w.clearEvents();
    const int before = w.clicks(prefs::kTabClick);
    for (const std::string& p : c.presses) {
      w.pad(p);
      w.step(10);
    }
    EXPECT_EQ(openTab(w), c.open);
    EXPECT_DOUBLE_EQ(asNumber(w.bar().findAttribute("GamepadIndex")->toValue()), c.index);
    EXPECT_EQ(w.eventCount("PREFSTAB"), c.announced);
    EXPECT_EQ(w.clicks(prefs::kTabClick) - before, c.clicked);
  }
}

TEST(PrefsTabBar, APadStepBeforeTheBarIsBuiltMovesNothing) {
  PrefsScene w;
  w.attribute("Gamepad", true);
  w.start();
  // Pressed straight after start(). Stepping on to kPageOpen afterwards shows that the press was
  // dropped and not kept until the bar existed.
  w.pad("0, right hat");
  w.step(prefs::kPageOpen);
  EXPECT_EQ(openTab(w), 1);
  EXPECT_DOUBLE_EQ(asNumber(w.bar().findAttribute("GamepadIndex")->toValue()), 1);
}

TEST(PrefsTabBar, APlainOnOrOffSettingSetsTheSceneSwitchAndAnythingElseLeavesIt) {
  struct Case {
    const char* name;
    Value setting;
    bool startsOn, on;
  };
  // In the first two rows the scene starts in the opposite state, so ignoring the setting would
  // fail. A missing setting is tried from both states, which tells leaving the switch alone from
  // falling back to a default. The text "false" and the number 0.0 would turn the switch off under
  // a loose conversion.
  const Case cases[] = {
      {"on", true, false, true},        {"off", false, true, false},
      {"missing", Value(), true, true}, {"missing, off in the scene", Value(), false, false},
      {"a text", "false", true, true},  {"a number", 0.0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PrefsScene w;
    w.attribute("PlayMusic", c.setting);
    w.attribute("PlaySFX", c.setting);
    w.scene.scripts[0].enabled = c.startsOn;
    w.scene.scripts[1].enabled = c.startsOn;
    w.start();
    EXPECT_EQ(w.switchOn("PlayMusic"), c.on);
    EXPECT_EQ(w.switchOn("PlaySFX"), c.on);
  }
}

}  // namespace
}  // namespace dx::testing

namespace dx::testing {
namespace {

TEST(PrefsTabBar, EnteringWithChangedBindingsBringsThemBackFromTheStoreWithoutRevertingTheMission) {
  PrefsScene w;
  w.start();
  // Saved earlier in the run, before the mission moved on: none of it may come back.
  w.setGame("Checkpoint", 1.0);
  // The slot holds checkpoint 1 while the running game goes on to 3, so reading the slot on entry
  // would show as a 1 at the end.
  w.engine().saveGame("mySave", [](bool) {});
  w.setGame("Checkpoint", 3.0);
  w.setGame("Changed Controls", true);
  // The bad entries stand among good ones: 12.0 is no text and "Left;abc" has no key code, yet
  // Jump must still become 81.
  w.setGame("controls", makeList({"Jump;81", "Fire;70,71", "Nonsense;5", 12.0, "Left;abc"}));
  w.setGame("Gamepad_Controls", makeList({"0, 1", "rm -rf", "0, 4"}));
  w.bar().switchScene(Value(prefs::kScene));
  ASSERT_GT(w.stepUntil([&] { return w.keys("Jump") == std::vector<int>{81}; }, 50), 0);
  EXPECT_EQ(w.keys("Fire"), (std::vector<int>{70, 71}));
  EXPECT_EQ(w.keys("Left"), std::vector<int>{37}) << "a damaged entry leaves the control as it was";
  EXPECT_TRUE(w.keys("Nonsense").empty()) << "no made-up control";
  EXPECT_TRUE(w.traced("Refused a saved pad binding for Grenades"));
  EXPECT_TRUE(w.traced("Refused a saved pad binding for Right"));
  EXPECT_DOUBLE_EQ(asNumber(w.game("Checkpoint")), 3) << "the store is not read back from the slot";
}

}  // namespace
}  // namespace dx::testing
