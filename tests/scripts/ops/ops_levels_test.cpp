// The hub's LEVELS tab on the hub as the game ships it: its layout and pages, the pad focus,
// and choosing a mission.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/script/actor.h"
#include "support/packs/ops_pack.h"

namespace dx::testing {
namespace {

// Runs the hub with chosen game attributes, opens the LEVELS tab, and sends it clicks or pad
// buttons. The hub's clock moves in steps of 10 ms, so `step(20)` means 200 ms, and the tests use
// this to look before and after a timer. Missions 1 to 30 fill three pages of ten. The pad focus
// counts places on the page shown and not missions: 1 to 10 are the grid, 11 to 13 the bottom row,
// and 14 an empty place beside it.
constexpr int kLevels = 5;
const char* const kTab = "OpsSceneIndex";

// The field name carries the plain number, as in "_scene7", while "SceneName" uses two digits, as
// in "07".
ActorRef button(const OpsHub& hub, int mission) { return hub.actorOf(kTab, "_scene" + std::to_string(mission)); }

// The column is (i - 1) % 5 and the row changes after 5: mission 7 has column 1, so its centre is
// at x 175 and its y is 135.
TEST(OpsLevels, APageShowsTwoRowsOfFiveCentredOnTheScreenAndParksTheOtherTwenty) {
  OpsHub hub({{"LevelUnlock", 5}});
  hub.open();
  hub.chooseTab(kLevels);
  const double centres[5] = {110, 175, 240, 305, 370};
  for (int i = 1; i <= 10; ++i) {
    SCOPED_TRACE(i);
    ActorRef b = button(hub, i);
    EXPECT_DOUBLE_EQ(b->getXCenter(), centres[(i - 1) % 5]);
    EXPECT_DOUBLE_EQ(b->getY(), i <= 5 ? 75 : 135);
  }
  for (int k = 11; k <= 30; ++k) EXPECT_DOUBLE_EQ(button(hub, k)->getX(), -100) << k;
  EXPECT_DOUBLE_EQ(hub.actorOf(kTab, "_sceneMain")->getXCenter(), 175);
  EXPECT_DOUBLE_EQ(hub.actorOf(kTab, "_scenePrefs")->getXCenter(), 240);
  EXPECT_DOUBLE_EQ(hub.actorOf(kTab, "_sceneStory")->getXCenter(), 305);
  EXPECT_DOUBLE_EQ(hub.actorOf(kTab, "_sceneMain")->getY(), 195);
  EXPECT_EQ(hub.actorOf(kTab, "_HeaderText")->getAnimation(), "1");

  // Another tab must park this one's buttons too, or they would lie over its page.
  hub.chooseTab(1);
  for (int k = 1; k <= 30; ++k) EXPECT_DOUBLE_EQ(button(hub, k)->getX(), -100) << k;
  EXPECT_DOUBLE_EQ(hub.actorOf(kTab, "_sceneback")->getX(), -100);
  EXPECT_DOUBLE_EQ(hub.actorOf(kTab, "_HeaderText")->getY(), -100);
}

// "LevelUnlock" names the next mission: 11 opens page 2, where mission 11 is first. 31, with all
// thirty won, stays on page 3, and a value that is no number gives page 1.
TEST(OpsLevels, TheListOpensOnThePageOfTheNextMissionWithOnlyTheWonMissionsOpen) {
  struct Case {
    Value unlock;
    Value debug;  // developers' mode is "Debug" true, not the text "false"
    int page;
  };
  const std::vector<Case> cases = {{1, false, 1},
                                   {2, false, 1},
                                   {11, false, 2},
                                   {25, false, 3},
                                   {31, false, 3},
                                   {5, true, 3},
                                   {Value("lots"), false, 1},
                                   {5, "false", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(toText(c.unlock) + " with Debug " + toText(c.debug));
    OpsHub hub({{"LevelUnlock", c.unlock}, {"Debug", c.debug}});
    hub.open();
    EXPECT_EQ(hub.number(kTab, "_SceneIndex"), c.page);
    EXPECT_EQ(asNumber(hub.game("SceneIndex")), c.page);
    // Read back after opening, so the faces are judged by the value the hub works with and not by
    // the one the case put in.
    const Value unlock = hub.game("LevelUnlock");
    // These missions include page edges and both sides of a lock. With "LevelUnlock" at 25,
    // mission 24 shows "24" and mission 25 shows "00".
    for (int k : {1, 10, 21, 24, 25, 30}) {
      const std::string face = button(hub, k)->getAnimation();
      // A mission is open once won: "LevelUnlock" above it. No number leaves the type's face.
      if (!unlock.isNumber())
        EXPECT_EQ(face, "default") << k;
      else
        EXPECT_EQ(face, unlock.number() > k ? twoDigits(k) : "00") << k;
    }
  }
}

TEST(OpsLevels, APadButtonTurnsPadNavigationOnAHundredMsLaterForAPlayerWhoCameInWithTheMouse) {
  OpsHub hub({{"Gamepad", false}, {"LevelUnlock", 5}});
  hub.open();
  hub.chooseTab(kLevels);
  hub.pad("0, 1");
  EXPECT_EQ(hub.number(kTab, "_GamepadIndex"), 1) << "the first pad button only wakes the pad";
  // 12 steps are 120 ms, just past the 100 ms after which the pad counts as in use. The same press
  // then moves the focus from 1 to 2.
  hub.step(12);
  EXPECT_TRUE(hub.flag(kTab, "_Gamepad"));
  hub.pad("0, 1");
  EXPECT_EQ(hub.number(kTab, "_GamepadIndex"), 2);
  hub.step(12);
  EXPECT_DOUBLE_EQ(button(hub, 2)->getAlpha(), 1.0);
  EXPECT_DOUBLE_EQ(button(hub, 1)->getAlpha(), 0.5);
}

TEST(OpsLevels, TheArrowsTurnThePagesRoundWithAClickAndKeepSceneIndexOnThePageShown) {
  OpsHub hub({{"LevelUnlock", 5}, {"PlaySFX", true}});
  hub.open();
  hub.chooseTab(kLevels);
  // Choosing the tab makes a sound of its own, which would otherwise stand before the two clicks
  // expected at the end.
  hub.clearSounds();
  // Back from page 1 wraps to page 3, whose first mission is 21. Forward from page 3 wraps to page
  // 1 again.
  hub.click(hub.actorOf(kTab, "_sceneback"));
  EXPECT_EQ(hub.number(kTab, "_SceneIndex"), 3);
  EXPECT_EQ(asNumber(hub.game("SceneIndex")), 3);
  EXPECT_EQ(hub.actorOf(kTab, "_HeaderText")->getAnimation(), "3");
  EXPECT_DOUBLE_EQ(button(hub, 21)->getXCenter(), 110);
  EXPECT_DOUBLE_EQ(button(hub, 1)->getX(), -100);
  hub.click(hub.actorOf(kTab, "_sceneforward"));
  EXPECT_EQ(hub.number(kTab, "_SceneIndex"), 1);
  EXPECT_EQ(hub.played(), (std::vector<int>{ops::kMenuClick, ops::kMenuClick}));
}

TEST(OpsLevels, APressedLockedMissionStartsNothingAndAnOpenOneNamesItAndGoesToLoading) {
  OpsHub locked({{"LevelUnlock", 1}, {"SceneName", "05"}});
  locked.open();
  locked.chooseTab(kLevels);
  locked.click(button(locked, 1));
  // 600 ms is longer than both the delay before the name and the one before the switch, so a
  // wrongly started mission would show by now.
  locked.step(60);
  EXPECT_EQ(locked.game("SceneName"), Value("05"));
  // -1 is what `lastSwitch` gives while the hub has asked for no scene change.
  EXPECT_EQ(locked.lastSwitch(), -1);

  OpsHub open({{"LevelUnlock", 2}, {"SceneName", "05"}});
  open.open();
  open.chooseTab(kLevels);
  open.click(button(open, 1));
  EXPECT_TRUE(open.flag(kTab, "_SceneMenu"));
  EXPECT_EQ(open.number(kTab, "_SceneSwitchIndex"), 1);
  EXPECT_EQ(open.game("SceneName"), Value("05")) << "the name is written 200 ms after the save";
  open.step(20);
  EXPECT_EQ(open.game("SceneName"), Value("01"));
  EXPECT_EQ(open.lastSwitch(), -1);
  // Together with the 20 steps above this makes 450 ms, past the switch at 400 ms.
  open.step(25);
  EXPECT_EQ(open.lastSwitch(), ops::kLoading);
}

// With "LevelUnlock" at 15 the hub opens on page 2. The button in the second place must start
// mission 12 and not mission 2, although no arrow was pressed to get there.
TEST(OpsLevels, OnTheSecondPageOnEntryAPressStartsItsMissionWithoutATurn) {
  OpsHub hub({{"LevelUnlock", 15}});
  hub.open();
  hub.chooseTab(kLevels);
  hub.click(button(hub, 12));
  hub.step(50);
  EXPECT_EQ(hub.game("SceneName"), Value("12"));
  EXPECT_EQ(hub.lastSwitch(), ops::kLoading);
}

TEST(OpsLevels, TwoChoicesInQuickSuccessionEachStartTheirTimersAndTheLastToWriteNamesTheMission) {
  struct Case {
    const char* what;
    int gap;                    // steps of 10 ms from the first click's end to the second click
    const char* nameInBetween;  // "SceneName" when the second choice comes
    const char* loaded;         // "SceneName" when the loading screen comes
  };
  // A choice names its mission 200 ms after its save and switches 400 ms after it; the hub's
  // timers end with the hub, so a second choice too late to write before the first switch
  // names nothing.
  for (const Case& c : {Case{"at once", 0, "05", "07"}, Case{"a tenth of a second apart", 10, "05", "07"},
                        Case{"after the first one named its mission", 23, "03", "03"}}) {
    // With a gap of 10 steps the second choice writes "07" about 300 ms after the first click,
    // before the switch at 400 ms. With 23 steps it would write at about 430 ms, when the hub is
    // already gone, so "03" stays.
    SCOPED_TRACE(c.what);
    OpsHub hub({{"LevelUnlock", 10}, {"SceneName", "05"}});
    hub.open();
    hub.chooseTab(kLevels);
    hub.click(button(hub, 3));
    hub.step(c.gap);
    EXPECT_EQ(hub.game("SceneName"), Value(c.nameInBetween));
    hub.click(button(hub, 7));
    hub.step(60);
    EXPECT_EQ(hub.game("SceneName"), Value(c.loaded));
    EXPECT_EQ(hub.lastSwitch(), ops::kLoading);
    EXPECT_EQ(hub.switches().size(), 1u) << "the second switch comes during the first and is ignored";
  }
}

// The lower of the two numbers is armed: 5 chosen with 3 unlocked gives 3, and 2 chosen with 3
// unlocked stays 2.
TEST(OpsLevels, OpeningTheTabArmsTheChosenWeaponNoHigherThanTheUnlockedOne) {
  struct Case {
    double unlocked, selected, armed;
  };
  for (const Case& c : {Case{3, 5, 3}, Case{3, 2, 2}, Case{8, 8, 8}}) {
    SCOPED_TRACE(c.selected);
    OpsHub hub({{"WeaponUnlock", c.unlocked}, {"WeaponArmed", c.selected}});
    hub.open();
    hub.chooseTab(kLevels);
    EXPECT_EQ(hub.game("WeaponArmed"), Value(c.armed));
  }
}

TEST(OpsLevels, ThePadFocusMovesOverTheGridAndShowsByAlphaOnThePageShown) {
  struct Move {
    double from;
    const char* button;
    double to;
  };
  // "0, 0" goes down, "0, 1" right, "0, 2" left and "0, 3" up. Down adds 5 within the grid (3 to
  // 8), and from 8 it leads to 12, the button under the same column. Right and left run on across
  // row ends (5 to 6, 11 to 10). From 10 there is no way down, and from 14 the focus only moves
  // left.
  const std::vector<Move> moves = {{10, "0, 0", 10}, {11, "0, 2", 10}, {13, "0, 1", 14}, {14, "0, 1", 14},
                                   {14, "0, 2", 13}, {14, "0, 3", 14}, {14, "0, 0", 14}, {12, "0, 3", 8},
                                   {3, "0, 0", 8},   {8, "0, 0", 12},  {7, "0, 3", 2},   {5, "0, 1", 6}};
  for (const Move& m : moves) {
    SCOPED_TRACE(std::to_string(m.from) + " " + m.button);
    OpsHub hub({{"Gamepad", true}, {"LevelUnlock", 15}});
    hub.open();
    hub.chooseTab(kLevels);
    // The focus is set directly on a fresh hub, so each move is tested alone and does not depend
    // on a walk to its starting place.
    hub.tab(kTab).findAttribute("_GamepadIndex")->assign(hub.engine(), m.from);
    hub.pad(m.button);
    EXPECT_EQ(hub.number(kTab, "_GamepadIndex"), m.to);
  }

  OpsHub hub({{"Gamepad", true}, {"LevelUnlock", 15}});
  hub.open();
  hub.chooseTab(kLevels);
  hub.tab(kTab).findAttribute("_GamepadIndex")->assign(hub.engine(), 8);
  // Left and right cancel out and leave the focus at 8, but it has now been through the pad's own
  // handling.
  hub.pad("0, 2");
  hub.pad("0, 1");
  hub.step(12);
  // On page 2 the focus 8 falls on mission 10 + 8 = 18.
  for (int k = 11; k <= 20; ++k) EXPECT_DOUBLE_EQ(button(hub, k)->getAlpha(), k == 18 ? 1.0 : 0.5) << k;
  EXPECT_DOUBLE_EQ(hub.actorOf(kTab, "_sceneMain")->getAlpha(), 0.5);
  // This button turns the page and keeps the place, so the look moves to mission 20 + 8 = 28
  // without any further step.
  hub.pad("0, 5");
  EXPECT_EQ(hub.number(kTab, "_SceneIndex"), 3);
  EXPECT_DOUBLE_EQ(button(hub, 28)->getAlpha(), 1.0);
  EXPECT_DOUBLE_EQ(button(hub, 27)->getAlpha(), 0.5);
}

TEST(OpsLevels, ThePadConfirmStartsTheFocusedOpenMissionOrLeavesByTheBottomRow) {
  OpsHub hub({{"Gamepad", true}, {"LevelUnlock", 15}});
  hub.open();
  hub.chooseTab(kLevels);
  // Place 3 on page 2 is mission 13, which is open because "LevelUnlock" is 15.
  hub.tab(kTab).findAttribute("_GamepadIndex")->assign(hub.engine(), 3);
  hub.pad("0, 7");
  hub.step(50);
  EXPECT_EQ(hub.game("SceneName"), Value("13"));
  EXPECT_EQ(hub.lastSwitch(), ops::kLoading);

  // Leaving for the preferences names the hub as the place their RETURN leads back to; the
  // other ways out leave the referrer alone.
  struct Exit {
    double focus;
    int scene;
    const char* referrer;
  };
  for (Exit e : {Exit{11, ops::kPreMain, "UNLOCK"}, Exit{12, ops::kPrefs, "OPS"}, Exit{13, ops::kStory, "UNLOCK"}}) {
    SCOPED_TRACE(e.scene);
    OpsHub leaving({{"Gamepad", true}, {"LevelUnlock", 15}, {"CentralStationReferrer", "UNLOCK"}});
    leaving.open();
    leaving.chooseTab(kLevels);
    leaving.tab(kTab).findAttribute("_GamepadIndex")->assign(leaving.engine(), e.focus);
    // "0, 8" confirms as "0, 7" does. The bottom row needs only 300 ms here, as its exits do not
    // wait for a mission's name.
    leaving.pad("0, 8");
    leaving.step(30);
    EXPECT_EQ(leaving.lastSwitch(), e.scene);
    EXPECT_EQ(leaving.game("CentralStationReferrer"), Value(e.referrer));
  }
}

TEST(OpsLevels, ThePlaceRightOfStoryHoldsNoButtonAndAConfirmThereOnlySaves) {
  OpsHub hub({{"Gamepad", true}, {"LevelUnlock", 15}, {"SceneName", "07"}});
  hub.open();
  hub.chooseTab(kLevels);
  hub.tab(kTab).findAttribute("_GamepadIndex")->assign(hub.engine(), 8);
  // The walk is 8 to 12, 12 to 13 and 13 to 14. The steps after each press let the delayed part of
  // the pad handling finish before the next one.
  for (const char* walk : {"0, 0", "0, 1", "0, 1"}) {  // down to PREFS, on to STORY and past it
    hub.pad(walk);
    hub.step(12);
  }
  EXPECT_EQ(hub.number(kTab, "_GamepadIndex"), 14);
  EXPECT_DOUBLE_EQ(hub.actorOf(kTab, "_sceneStory")->getAlpha(), 1.0) << "the place has no look of its own";
  EXPECT_DOUBLE_EQ(hub.actorOf(kTab, "_scenePrefs")->getAlpha(), 0.5);

  // Counted before the confirm, so that the check below speaks only of what the confirm adds.
  const size_t switchesBefore = hub.switches().size();
  hub.pad("0, 7");
  hub.step(60);
  EXPECT_TRUE(std::filesystem::exists(hub.saveDir() / "mySave.json")) << "the confirm saves the slot";
  EXPECT_EQ(hub.switches().size(), switchesBefore) << "and leads nowhere";
  EXPECT_EQ(hub.game("SceneName"), Value("07"));

  // Left from the empty place returns to 13, and STORY looks the same as before because it never
  // lost its focused look.
  hub.pad("0, 2");
  hub.step(12);
  EXPECT_EQ(hub.number(kTab, "_GamepadIndex"), 13);
  EXPECT_DOUBLE_EQ(hub.actorOf(kTab, "_sceneStory")->getAlpha(), 1.0);
  EXPECT_DOUBLE_EQ(hub.actorOf(kTab, "_sceneMain")->getAlpha(), 0.5);
  hub.pad("0, 7");
  hub.step(30);
  EXPECT_EQ(hub.lastSwitch(), ops::kStory) << "back on STORY, the confirm leads to the story again";
}

TEST(OpsLevels, AFocusTheSceneDataSetsBeyondTheLastPlaceComesBackToItATenthOfASecondAfterAPress) {
  OpsHub hub({{"Gamepad", true}, {"LevelUnlock", 15}});
  hub.open();
  hub.chooseTab(kLevels);
  hub.tab(kTab).findAttribute("_GamepadIndex")->assign(hub.engine(), 20);
  // The press itself leaves 20 as it is. The limit of 14 is applied by a timer 100 ms later, so
  // code that reads the focus in between can meet a number beyond the last place.
  hub.pad("0, 1");
  EXPECT_EQ(hub.number(kTab, "_GamepadIndex"), 20);
  hub.step(10);
  EXPECT_EQ(hub.number(kTab, "_GamepadIndex"), 14);
}

// The mouse takes the same ways out as the pad does from places 11 to 13, and again only the
// preferences change "CentralStationReferrer".
TEST(OpsLevels, TheBottomRowButtonsLeaveForTheTitleThePreferencesAndTheStory) {
  struct Exit {
    const char* button;
    int scene;
    const char* referrer;
  };
  for (Exit e : {Exit{"_sceneMain", ops::kPreMain, "Tutorial"}, Exit{"_scenePrefs", ops::kPrefs, "OPS"},
                 Exit{"_sceneStory", ops::kStory, "Tutorial"}}) {
    SCOPED_TRACE(e.button);
    OpsHub hub({{"LevelUnlock", 3}, {"CentralStationReferrer", "Tutorial"}});
    hub.open();
    hub.chooseTab(kLevels);
    hub.click(hub.actorOf(kTab, e.button));
    hub.step(30);
    EXPECT_EQ(hub.lastSwitch(), e.scene);
    EXPECT_EQ(hub.game("CentralStationReferrer"), Value(e.referrer));
  }
}

TEST(OpsLevels, AMissionStillStartsWhenTheSaveCannotBeWritten) {
  OpsHub hub({{"LevelUnlock", 4}});
  hub.open();
  hub.chooseTab(kLevels);
  // A plain file where the save folder should be: every save of this run fails.
  std::filesystem::remove_all(hub.saveDir());
  // The unnamed stream closes at the end of this statement, so the file is in place before the
  // click tries to save.
  std::ofstream(hub.saveDir()) << "not a folder";
  hub.click(button(hub, 3));
  hub.step(50);
  EXPECT_TRUE(hub.traced("cannot create the folder"));
  // The name and the switch hang on their timers and not on the success of the save, so a player
  // with a full or locked disk can still play.
  EXPECT_EQ(hub.game("SceneName"), Value("03"));
  EXPECT_EQ(hub.lastSwitch(), ops::kLoading);
}

}  // namespace
}  // namespace dx::testing
