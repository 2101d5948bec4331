// The mission's pause keys: where they record the player, ESC and back leaving once for
// "Prefs", P and start toggling the pause, and nothing in the scene's first second.
#include <gtest/gtest.h>

#include "hud_fixture.h"
#include "scripts/hud/Design_854_854_EscSwitch.h"

namespace dx::testing {
namespace {

constexpr int kEsc = 27, kP = 80, kFire = 219;

class PauseKeys : public HudFixture {
 protected:
  void startMission(const std::string& name = "12") {
    mission(name, {scriptUse("Design_854_854_EscSwitch", "ESC Switch")});
    begin();
  }
  void arm() { step(100); }  // armed by the timer of the 100th step
  bool paused() { return isTrue(game("IsPaused")); }
  size_t switchesToPrefs() {
    size_t n = 0;
    for (const auto& s : engine().switches()) n += s.to == kPrefsScene;
    return n;
  }
};

TEST_F(PauseKeys, TheSceneRecordsWhereThePlayerIs) {
  for (auto [scene, recorded] : {std::pair{"12", "12"}, std::pair{"Tutorial", "0"}}) {
    SCOPED_TRACE(scene);
    mission(scene, {scriptUse("Design_854_854_EscSwitch", "ESC Switch")}, true, scene == std::string("12") ? 111 : 150);
    begin(scene == std::string("12") ? 111 : 150);
    EXPECT_EQ(game("SceneName"), Value(recorded));
    EXPECT_EQ(game("CentralStationReferrer"), Value(recorded));
  }
}

TEST_F(PauseKeys, NothingActsInTheFirstSecond) {
  startMission();
  step(98);
  tap(kEsc);  // down in step 99
  tap(kP);    // down in step 101, after the arming
  EXPECT_EQ(switchesToPrefs(), 0u);
  EXPECT_TRUE(paused());

  startMission();
  step(90);
  padTap("0, 7");
  padTap("0, 6");
  EXPECT_FALSE(paused());
  EXPECT_EQ(switchesToPrefs(), 0u);
  EXPECT_EQ(eventCount("PREFS"), 0);
}

TEST_F(PauseKeys, EscLeavesForPrefsOnceWithoutPausing) {
  startMission();
  arm();
  tap(kEsc);
  tap(kEsc);
  EXPECT_EQ(switchesToPrefs(), 1u);
  EXPECT_FALSE(paused()) << "ESC does not pause";
  EXPECT_EQ(game("SceneName"), Value("12"));
  EXPECT_EQ(game("CentralStationReferrer"), Value("12"));
  step(30);
  EXPECT_EQ(engine().currentSceneName(), "Prefs");
}

TEST_F(PauseKeys, APressedBackButtonLeavesLikeEscAndOnlyOnce) {
  startMission();
  arm();
  // The crossfade leaves the mission at once, so its switch is gone after the press.
  padTap("0, 9");
  EXPECT_EQ(switchesToPrefs(), 1u);
  tap(kEsc);
  EXPECT_EQ(switchesToPrefs(), 1u);
}

TEST_F(PauseKeys, PTogglesThePauseAndStartAlsoTellsTheScene) {
  startMission();
  arm();
  tap(kP);
  EXPECT_TRUE(paused());
  EXPECT_EQ(eventCount("PREFS"), 0) << "the key toggles without the event";
  tap(kP);
  EXPECT_FALSE(paused());
  padTap("0, 8");
  EXPECT_TRUE(paused());
  EXPECT_EQ(eventCount("PREFS"), 1);
  padTap("0, 7");
  EXPECT_FALSE(paused());
  EXPECT_EQ(eventCount("PREFS"), 2);
}

TEST_F(PauseKeys, OnlyPadZerosButtonsCount) {
  startMission();
  arm();
  for (const char* button : {"1, 7", "1, 6", "0, 1", "0,7", "0, 70"}) {
    SCOPED_TRACE(button);
    padTap(button);
    EXPECT_FALSE(paused());
    EXPECT_EQ(switchesToPrefs(), 0u);
  }
}

TEST_F(PauseKeys, OtherKeysPressedWhileHoldingPDoNotToggle) {
  startMission();
  arm();
  key(kP, true);
  step();
  EXPECT_TRUE(paused());
  tap(kFire);
  tap(kFire);
  EXPECT_TRUE(paused()) << "only P's own press toggles";
  // A pad button bound to a control is a key press with no key of its own, even where a
  // saved "P" lists the empty code 0 among its keys.
  engine().input().codes("P")->push_back(Value(0));
  engine().input().mapJoystickButton("0, 3", "Jump");
  padTap("0, 3");
  EXPECT_TRUE(paused());
  key(kP, false);
  step();
  tap(kP);
  EXPECT_FALSE(paused());
}

TEST_F(PauseKeys, APauseStaysAcrossTheLeave) {
  startMission();
  arm();
  tap(kP);
  tap(kEsc);
  EXPECT_TRUE(paused()) << "until the settings' continue clears it";
  EXPECT_EQ(switchesToPrefs(), 1u);
}

}  // namespace
}  // namespace dx::testing
