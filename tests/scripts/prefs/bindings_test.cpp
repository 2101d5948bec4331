// The CONTROLS tab on the desktop: the default bindings on a first visit, the labels of a
// changed set, the pad's focus grid, and the capture of a key, a special key and a pad input
// with what each writes and saves.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/input/device_event.h"
#include "platform/script/actor.h"
#include "scripts/common/bindings.h"
#include "support/packs/prefs_pack.h"

namespace dx::testing {
namespace {

// A preferences scene opened on the controls page. The game attributes are set before start(), so
// the page finds them when it decides between installing the defaults and showing a changed set.
// The steps after start() run past the page's opening, so a test can click at once.
struct BindingsScene : PrefsScene {
  explicit BindingsScene(std::vector<std::pair<std::string, Value>> attributes = {}) {
    for (auto& [n, v] : attributes) attribute(n, v);
    pages({scriptUse("Design_798_798_PrefsControlsDesktop", "PrefsControlsDesktop")});
    start();
    step(prefs::kPageOpen + 1);
  }
  Script& page() { return behaviour("PrefsControlsDesktop"); }
  // The attribute found is used without a check, so the name must be one the page has.
  Value value(const char* name) { return page().findAttribute(name)->toValue(); }
  std::string text(const char* name) { return toText(value(name)); }
  ActorRef button(const char* name) { return value(name).actor(); }
  std::string listItem(const char* list, size_t i) {
    const Value v = game(list);
    return v.isList() && i < v.list().size() ? toText(v.list()[i]) : "<none>";
  }
  // An entry is the control's name, a semicolon and the key code, as in "Jump;81". The whole text
  // has to match, and a "controls" attribute that is not a list holds nothing.
  bool configHolds(const std::string& entry) {
    const Value v = game("controls");
    if (!v.isList()) return false;
    for (const Value& e : v.list())
      if (toText(e) == entry) return true;
    return false;
  }
  // Looks only at whether the file exists, not at its age or content. A test that wants to see a
  // second save has to delete the file of the first one beforehand.
  bool slotSaved() { return std::filesystem::exists(saveDir() / "mySave.json"); }
};

TEST(PrefsBindings, AFirstVisitInstallsTheDefaultKeysAndPadInputsAndSavesThem) {
  BindingsScene w;
  const std::pair<const char*, int> keys[] = {{"Fire", 88},   {"Grenades", 67}, {"Jump", 90}, {"Recon", 66},
                                              {"Reload", 82}, {"Climb", 38},    {"Duck", 40}, {"ESC", 27},
                                              {"Left", 37},   {"Right", 39}};
  // Each default is looked up twice, as the key the input system acts on and as the entry in the
  // configuration list, because the two are written separately and could drift apart.
  for (auto [control, code] : keys) {
    SCOPED_TRACE(control);
    EXPECT_EQ(w.keys(control), std::vector<int>{code});
    EXPECT_TRUE(w.configHolds(std::string(control) + ";" + std::to_string(code)));
  }
  EXPECT_EQ(w.text("t_Climb"), "UP_AR");
  EXPECT_EQ(w.text("p_Fire"), "R_TR");
  EXPECT_EQ(w.text("t_Pause"), "ESC");
  EXPECT_TRUE(w.slotSaved());
  // Installing the defaults does save the slot but does not count as a change by the player, so
  // the flag stays down.
  EXPECT_FALSE(isTrue(w.game("Changed Controls")));
}

TEST(PrefsBindings, AChangedSetShowsTheListsLabelsAndAShortListFallsBackToTheDefaults) {
  // Both lists are shorter than the number of actions. The keyboard list has five entries, so
  // CLIMB at index 5 is the first to fall back; the pad list has two, so GRENADES at index 1 reads
  // "B" while JUMP at index 2 gets its default "Y".
  BindingsScene w({{"Changed Controls", true},
                   {"Keyboard_List", makeList({"Q", "W", "E", "T", "Y"})},
                   {"Gamepad_List", makeList({"A", "B"})}});
  EXPECT_EQ(w.text("t_Recon"), "T") << "element 3 under RECON";
  EXPECT_EQ(w.text("t_Reload"), "Y") << "element 4 under RELOAD";
  EXPECT_EQ(w.text("t_Climb"), "UP_AR") << "past the list's end: the default";
  EXPECT_EQ(w.text("p_Grenades"), "B");
  EXPECT_EQ(w.text("p_Jump"), "Y");
  // 219 is the key FIRE has in this scene when the page installs nothing; an installation would
  // have made it 88, as the first-visit test shows.
  EXPECT_EQ(w.keys("Fire"), std::vector<int>{219}) << "the defaults are not installed again";
}

TEST(PrefsBindings, TheButtonsStandInThreeColumnsOnlyWhileTheTabIsOpen) {
  BindingsScene w;
  // The columns checked here stand at 120 and 360, both moved left by the same 33. Once another
  // tab is open the buttons are parked at a negative x.
  EXPECT_DOUBLE_EQ(w.button("c_Fire")->getX(), 120 - 33);
  EXPECT_DOUBLE_EQ(w.button("c_Right")->getY(), 160);
  EXPECT_DOUBLE_EQ(w.button("c_Recon")->getX(), 360 - 33);
  EXPECT_TRUE(w.drew("CLICK BUTTON TO CHANGE CONTROL"));
  EXPECT_TRUE(w.drew("P")) << "PAUSE shows its fixed key";
  w.click(w.tab(2));
  w.step(10);
  EXPECT_LT(w.button("c_Fire")->getX(), 0);
  EXPECT_FALSE(w.drew("FIRE"));
}

TEST(PrefsBindings, ThePadFocusMovesOneStepThroughTheGrid) {
  struct Case {
    double from;
    const char* input;
    double to;
  };
  // The step down is not one fixed number: 1 goes to 4, 4 to 6 and 5 to 7, while 8 stops at 9. The
  // ends do not wrap either: "0, 2" stays on 1 and "0, 1" stays on 9. In the last case "0, 7"
  // leaves the focus where it is.
  const Case cases[] = {
      {4, "0, 0", 6}, {7, "0, 0", 9}, {8, "0, 0", 9}, {1, "0, 0", 4}, {5, "0, 0", 7}, {9, "0, 3", 7},
      {4, "0, 3", 1}, {8, "0, 3", 6}, {1, "0, 2", 1}, {9, "0, 1", 9}, {3, "0, 1", 4}, {2, "0, 7", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.from << " " << c.input);
    BindingsScene w({{"Gamepad", true}});
    // The focus is written straight into the page, so a case can start from its cell without
    // relying on the moves under test. The new scene for each case keeps earlier presses out.
    w.page().findAttribute("GamepadIndex")->assign(w.engine(), c.from);
    w.pad(c.input);
    EXPECT_DOUBLE_EQ(asNumber(w.value("GamepadIndex")), c.to);
    EXPECT_DOUBLE_EQ(w.button("c_Pause")->getAlpha(), 0.5) << "PAUSE never has the focus";
  }
}

TEST(PrefsBindings, ATypedKeyBindsEveryActionPickedAndIsSavedAMomentLater) {
  BindingsScene w;
  w.click(w.button("c_Fire"));
  w.click(w.button("c_Jump"));
  // The flag goes up as soon as an action is picked, before a key has been typed.
  EXPECT_TRUE(isTrue(w.game("Changed Controls")));
  EXPECT_TRUE(w.drew("PRESS ANY KEY, 1-0, A-Z"));
  // The first visit has already written the slot. Without this removal the check that nothing is
  // saved yet would find the old file and fail.
  std::filesystem::remove(w.saveDir() / "mySave.json");
  w.typeKey(81, 'q');
  EXPECT_EQ(w.keys("Fire"), std::vector<int>{81});
  EXPECT_EQ(w.keys("Jump"), std::vector<int>{81});
  EXPECT_EQ(w.listItem("Keyboard_List", 0), "Q");
  EXPECT_EQ(w.listItem("Keyboard_List", 2), "Q");
  EXPECT_EQ(w.listItem("Keyboard_List", 1), "C") << "the others stay";
  // The list keeps the capital "Q" while the page shows the typed "q", so the two texts are not
  // interchangeable in a comparison.
  EXPECT_EQ(w.text("t_Fire"), "q") << "the page shows it as typed";
  EXPECT_TRUE(w.configHolds("Jump;81"));
  EXPECT_FALSE(isTrue(w.value("ChangeKey")));
  // The key is bound at once, but the save comes later: no file right after the key, and one
  // within 20 steps.
  EXPECT_FALSE(w.slotSaved());
  w.step(20);
  EXPECT_TRUE(w.slotSaved());
}

// A pad input bound to a control is a press of it for the any-key handlers; the keyboard
// capture takes no key from it, and the wait goes on for a real key.
TEST(PrefsBindings, APadPressBindsNoKeyWhileTheKeyboardPanelWaits) {
  BindingsScene w;
  // Makes sure the press below really arrives as a press of a control. If "0, 3" were bound to
  // nothing, the test would pass without trying the case it is about.
  ASSERT_EQ(w.engine().input().padControl("0, 3"), "Jump") << "the default pad bindings are installed";
  const std::vector<int> fireKeys = w.keys("Fire");
  w.click(w.button("c_Fire"));
  w.pad("0, 3");
  w.step(30);
  EXPECT_EQ(w.keys("Fire"), fireKeys);
  EXPECT_EQ(w.listItem("Keyboard_List", 0), "X");
  // The capture is still waiting, and typing a real key afterwards shows that it also still works,
  // not merely that its flag stayed up.
  EXPECT_TRUE(isTrue(w.value("ChangeKey")));
  w.typeKey(81, 'q');
  EXPECT_EQ(w.keys("Fire"), std::vector<int>{81});
}

TEST(PrefsBindings, KeysWithoutACharacterBindThroughTheirOwnControls) {
  struct Case {
    const char* name;
    bool gamepad;
    int code, character;
    int bound;  // -1: the wait goes on
    const char* label;
  };
  // A captured up arrow is labelled "UP_ARW", while the default binding for the same key 38 reads
  // "UP_AR". The two labels come from different places, so a change to one does not carry over to
  // the other.
  const Case cases[] = {
      {"space", false, 32, ' ', 32, "SPACE"},
      {"the up arrow", false, 38, 0, 38, "UP_ARW"},
      {"shift", false, 16, 0, 16, "SHIFT"},
      {"a letter while a pad is in use", true, 65, 'a', -1, nullptr},
      {"a special key while a pad is in use", true, 13, 13, 13, "RETURN"},
      {"a key with no printable character", false, 46, 127, -1, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BindingsScene w({{"Gamepad", c.gamepad}});
    // With a pad in use the page opens on the pad's panel. The switch changes only the page's
    // panel and leaves the game's "Gamepad" attribute true, so the capture runs with the keyboard
    // panel showing and the pad still the device in use. In that state the letter is refused but
    // RETURN is bound.
    if (c.gamepad) {
      w.click(w.button("d_Toggle"));  // back to the keyboard panel to pick with the mouse
    }
    w.click(w.button("c_Reload"));
    w.typeKey(c.code, c.character);
    if (c.bound < 0) {
      EXPECT_TRUE(isTrue(w.value("ChangeKey")));
      // 82 is RELOAD's default key, so a refused key has left the old binding in place.
      EXPECT_EQ(w.keys("Reload"), std::vector<int>{82});
      continue;
    }
    EXPECT_FALSE(isTrue(w.value("ChangeKey")));
    EXPECT_EQ(w.keys("Reload"), std::vector<int>{c.bound});
    EXPECT_EQ(w.text("t_Reload"), c.label);
    EXPECT_EQ(w.listItem("Keyboard_List", 4), c.label) << "the list names the key after a restart too";
  }
}

TEST(PrefsBindings, APadInputBindsThePickedActionsWithItsLabelATenthOfASecondLater) {
  BindingsScene w({{"Gamepad", true}});
  w.click(w.button("c_Fire"));
  EXPECT_EQ(w.text("t_Pause"), "BACK");
  EXPECT_TRUE(w.drew("PRESS ANY BUTTON ON GAMEPAD"));
  w.pad("0, 3");
  // The wait ends with the press itself; the label, the lists and the save are looked at ten steps
  // later.
  EXPECT_FALSE(isTrue(w.value("ChangeKey")));
  w.step(10);
  EXPECT_EQ(w.listItem("Gamepad_List", 0), "Y");
  EXPECT_EQ(w.listItem("Gamepad_Controls", 0), "0, 3");
  EXPECT_EQ(w.text("p_Fire"), "Y");
  EXPECT_TRUE(w.slotSaved());
}

// A press that is captured must not also move the focus, turn the tab or pick another action. The
// inputs tried are ones that have such a second meaning on this screen.
TEST(PrefsBindings, APadPressACaptureTakesDoesNothingElseOnTheScreen) {
  struct Case {
    const char* name;
    const char* input;
    const char* label;
    // The way to the action and its place in the lists are kept apart because the two orders
    // differ: DUCK is focus 5, four presses from the first button, but index 6 in the lists.
    int steps;  // "0, 1" presses from the first button to the action
    size_t index;
    const char *flag, *shown;
  };
  // The hat turns the tabs, "0, 1" and "0, 0" move the focus (from DUCK, 5, to 6 and 7).
  const Case cases[] = {{"the right hat for RIGHT", "0, right hat", "DP_RT", 8, 8, "set_Right", "p_Right"},
                        {"the right hat by number", "0, 14", "DP_RT", 8, 8, "set_Right", "p_Right"},
                        {"right on the face buttons", "0, 1", "B", 4, 6, "set_Duck", "p_Duck"},
                        {"down on the face buttons", "0, 0", "A", 4, 6, "set_Duck", "p_Duck"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BindingsScene w({{"Gamepad", true}});
    // The focus starts at 1, so eight presses end on 9, which is RIGHT, and four on 5, which is
    // DUCK. "0, 7" then picks the focused action.
    for (int i = 0; i < c.steps; ++i) w.pad("0, 1");
    w.pad("0, 7");
    ASSERT_TRUE(isTrue(w.value(c.flag)));
    // Read after the action is picked and before the captured press, so the later comparison shows
    // only what that press did to the focus.
    const double focus = asNumber(w.value("GamepadIndex"));
    w.pad(c.input);
    w.step(30);
    EXPECT_EQ(w.text(c.shown), c.label);
    EXPECT_EQ(w.listItem("Gamepad_Controls", c.index), c.input);
    EXPECT_EQ(w.engine().input().padControl(c.input), game::kActionControls[c.index]);
    EXPECT_TRUE(w.tabOpen("tab_Controls")) << "the tab stays";
    // This is the tab bar's own index, not the page's attribute of the same name. It would differ
    // from 1 if the hat had turned the tabs.
    EXPECT_DOUBLE_EQ(asNumber(w.bar().findAttribute("GamepadIndex")->toValue()), 1);
    EXPECT_DOUBLE_EQ(asNumber(w.value("GamepadIndex")), focus) << "the focus stays";
    EXPECT_FALSE(isTrue(w.value("ChangeKey"))) << "nothing picked again";
    EXPECT_TRUE(w.drew(c.label)) << "the page shows the new input";
  }
}

TEST(PrefsBindings, StartBackAndOtherPressesWithoutALabelAreNotBoundAndTheWaitGoesOn) {
  for (const char* refused : {"0, 7", "0, 8", "0, 6", "0, 9", "0, 10"}) {
    SCOPED_TRACE(refused);
    BindingsScene w({{"Gamepad", true}});
    w.click(w.button("c_Fire"));
    w.pad(refused);
    w.step(30);
    EXPECT_EQ(w.text("p_Fire"), "R_TR") << "the binding shown before stays";
    // The list and the input system are checked separately: the list is what the page keeps for
    // later visits, padControl() tells what a press does now. A refused input must leave both with
    // the old right trigger.
    EXPECT_EQ(w.listItem("Gamepad_Controls", 0), "0, +axis 5");
    EXPECT_NE(w.engine().input().padControl(refused), "Fire");
    EXPECT_EQ(w.engine().input().padControl("0, +axis 5"), "Fire");
    EXPECT_TRUE(isTrue(w.value("ChangeKey")));
    EXPECT_TRUE(isTrue(w.value("set_Fire")));
    EXPECT_FALSE(isTrue(w.value("set_Climb"))) << "start picked nothing more";
    EXPECT_TRUE(w.drew("PRESS ANY BUTTON ON GAMEPAD"));
    w.pad("0, 3");
    w.step(10);
    EXPECT_EQ(w.text("p_Fire"), "Y") << "the next labelled press is bound";
  }
}

TEST(PrefsBindings, APadInputGivenToAnotherActionStaysWithItOnTheNextVisit) {
  // "Changed Controls" is already set, so the page works from its lists and not from a new
  // installation of the defaults.
  BindingsScene w({{"Gamepad", true}, {"Changed Controls", true}});
  w.click(w.button("c_Fire"));
  w.pad("0, 3");  // Jump's input until now
  w.step(10);
  EXPECT_EQ(w.listItem("Gamepad_Controls", 0), "0, 3");
  // The entry that lost its input is emptied, not removed. Removing it would move the later
  // actions up by one index and give them each other's inputs.
  EXPECT_EQ(w.listItem("Gamepad_Controls", 2), "");
  EXPECT_EQ(w.text("p_Jump"), "");
  // Switching to the same scene builds the page anew, so the bindings read below come from the
  // saved lists and not from the capture.
  w.bar().switchScene(Value(prefs::kScene));
  w.step(prefs::kPageOpen + 10);
  // Queues only the press and takes one step, so that the control can be read while it is held.
  // FIRE must be down and JUMP, which used to own the input, must not.
  w.engine().queueDeviceEvent([] {
    DeviceEvent e;
    e.type = DeviceEvent::Type::PadDown;
    e.pad = "0, 3";
    return e;
  }());
  w.step();
  EXPECT_TRUE(w.engine().input().isKeyDown("Fire"));
  EXPECT_FALSE(w.engine().input().isKeyDown("Jump"));
  // The emptied entry has to be passed over quietly and not reported as a bad binding.
  EXPECT_FALSE(w.traced("Refused a saved pad binding for Jump"));
}

TEST(PrefsBindings, StartOnThePadPicksTheFocusedActionEvenWhenTheSlotCannotBeWritten) {
  BindingsScene w({{"Gamepad", true}});
  std::filesystem::remove_all(w.saveDir());
  // A plain file now stands where the folder was, so the save cannot create its file inside it.
  // The failure must be traced without stopping the pick.
  std::ofstream(w.saveDir()) << "not a folder";
  w.pad("0, 1");  // focus 2: CLIMB
  w.pad("0, 7");
  EXPECT_TRUE(isTrue(w.value("set_Climb")));
  EXPECT_TRUE(isTrue(w.value("ChangeKey")));
  EXPECT_TRUE(w.traced("Could not save the bindings"));
}

TEST(PrefsBindings, TheSwitchFlipsThePanelAndKeepsAWaitingCapture) {
  BindingsScene w;
  w.click(w.button("c_Left"));
  w.click(w.button("d_Toggle"));
  EXPECT_TRUE(isTrue(w.value("Gamepad")));
  EXPECT_EQ(w.button("d_Toggle")->getAnimation(), "Toggle1");
  EXPECT_TRUE(isTrue(w.value("set_Left")));
  EXPECT_TRUE(w.drew("PRESS ANY BUTTON ON GAMEPAD"));
  // The page and the game each have a "Gamepad" attribute. The switch turns the page's one, which
  // selects the panel, and must leave the game's alone.
  EXPECT_FALSE(isTrue(w.game("Gamepad"))) << "the panel is not the device in use";
}

TEST(PrefsBindings, OnATouchBuildThePageSwitchesItselfOff) {
  BindingsScene w({{"IsMobile", true}});
  EXPECT_FALSE(w.page().isEnabled());
  EXPECT_TRUE(w.button("c_Fire").isNull());
  // No defaults are installed on this path, so FIRE keeps the 219 it had before the page ran.
  EXPECT_EQ(w.keys("Fire"), std::vector<int>{219});
}

}  // namespace
}  // namespace dx::testing
