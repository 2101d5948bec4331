// The routing scene's routes, the loading screen's switch and hero sheets, the short screens
// in front of the hub, the title menu and the tutorial, and the hub's set-up.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/packs/flow_pack.h"

namespace dx::testing::flow {
namespace {

constexpr int kSwitcher = 157, kLoading = 140, kPreOps = 124, kOps = 121, kPreMain = 126, kMainMenu = 76;
constexpr int kPreTutorial = 151, kTutorial = 150, kSteamVote = 153, kReviews = 156;
constexpr int kEnd00 = 129, kEnd05 = 130, kEnd10 = 131, kEnd20 = 132;

struct Route {
  const char* referrer;
  Value sceneName;
  const char* flagTrue;  // a chapter flag set true, or none
  bool canVote, canReview;
  int next;
  bool saves;
};

// From OPS, missions 1, 6, 11 and 21 open a chapter and show its screen as long as its flag is
// unset; the others listed load directly. From elsewhere a vote comes before a review, and a
// review is offered for "03" and 12 but not for "02" or the tutorial. The referrer is compared by
// case, so "ops" counts as a way back.
TEST(Routing, EachReferrerAndNextMissionLeadsWhereTheRoutesSayAtTheFirstTick) {
  const Route routes[] = {
      {"OPS", "01", nullptr, false, false, kEnd00, false},
      {"OPS", "01", "Map00", false, false, kLoading, false},
      {"OPS", "06", nullptr, false, false, kEnd05, false},
      {"OPS", "06", "Map05", false, false, kLoading, false},
      {"OPS", 11, nullptr, false, false, kEnd10, false},
      {"OPS", 21, nullptr, false, false, kEnd20, false},
      {"OPS", 21, "Map20", false, false, kLoading, false},
      {"OPS", "07", nullptr, false, false, kLoading, false},
      {"OPS", 30, nullptr, true, true, kLoading, false},
      {"OPS", "Tutorial", nullptr, false, false, kLoading, false},
      {"UNLOCK", "03", nullptr, true, true, kSteamVote, false},
      {"UNLOCK", "03", nullptr, false, true, kReviews, true},
      {"UNLOCK", "02", nullptr, false, true, kPreOps, true},
      {"UNLOCK", "06", nullptr, false, false, kPreOps, true},
      {"UNLOCK", "Tutorial", nullptr, false, true, kPreOps, true},
      {"ops", "01", nullptr, false, false, kPreOps, true},
      {"Story", 12, nullptr, false, true, kReviews, true},
  };
  for (const Route& r : routes) {
    SCOPED_TRACE(std::string(r.referrer) + " " + toText(r.sceneName) +
                 (r.flagTrue ? std::string(" ") + r.flagTrue : ""));
    FlowWorld w;
    w.set("CentralStationReferrer", r.referrer);
    w.set("SceneName", r.sceneName);
    if (r.flagTrue) w.set(r.flagTrue, true);
    w.set("CanVote", r.canVote);
    w.set("canReview", r.canReview);
    w.enter(kSwitcher);
    // 190 and 210 ms bracket the first tick, so the route is neither taken on entry nor late.
    w.run(190);
    EXPECT_TRUE(w.switches().empty()) << "nothing before the first tick";
    w.run(20);
    EXPECT_EQ(w.switchedTo(), std::vector<int>{r.next});
    // Routes from OPS save nothing, nor does the one to the vote; the remaining ways back do.
    EXPECT_EQ(w.saved(), r.saves);
  }
}

TEST(Routing, TheWayBackSavesOnceAndTheDebugLinesComeOnceOnEntry) {
  FlowWorld w;
  w.set("CentralStationReferrer", "UNLOCK");
  w.set("SceneName", "04");
  w.set("Debug", true);
  w.set("CompleteLevel", true);
  w.set("canReview", false);
  w.enter(kSwitcher);
  w.run(210);
  // Counted rather than searched for, since a line written again at each tick would also be found.
  int nameLines = 0;
  for (const std::string& line : w.engine().log().lines())
    if (line.find("SCENE NAME: 04") != std::string::npos) ++nameLines;
  EXPECT_EQ(nameLines, 1);
  EXPECT_TRUE(w.traced("COMPLETE LEVEL: true"));
  EXPECT_TRUE(w.traced("CAN REVIEW: false"));
  // Gives the routing time for more ticks, which must add no second switch, and kPreOps time for
  // its own 1000 ms wait, hence kOps at the end.
  w.run(1000);
  EXPECT_EQ(w.switchedTo(), (std::vector<int>{kPreOps, kOps})) << "one switch, then the hub";
}

TEST(Loading, EntersTheNamedMissionAfterHalfASecondWithItsHeroSheet) {
  struct Case {
    Value sceneName;
    int avatar, weapon;
    int atlas;  // 0: none
  } cases[] = {{"05", 2, 3, 18}, {"05", 1, 1, 8}, {10, 1, 8, 15}, {"31", 2, 8, 23}, {"05", 3, 1, 0}, {"05", 1, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(toText(c.sceneName) + " avatar " + std::to_string(c.avatar) + " weapon " + std::to_string(c.weapon));
    FlowWorld w;
    w.set("SceneName", c.sceneName);
    w.set("PlayerAvatar", c.avatar);
    w.set("WeaponArmed", c.weapon);
    w.set("TutorialIndex", 4);
    w.enter(kLoading);
    w.run(490);
    EXPECT_TRUE(w.switches().empty());
    w.run(20);
    EXPECT_EQ(w.arrivedAt(), FlowWorld::sceneId(toText(c.sceneName)));
    w.run(20);
    // The whole range is checked, so a wrong sheet or a surplus one fails as well as a missing
    // one. Avatar 2 with weapon 3 must have 18 alone; where atlas is 0, nothing from 8 to 23 may
    // be loaded.
    for (int atlas = 8; atlas <= 23; ++atlas) EXPECT_EQ(w.engine().atlasIsLoaded(atlas), atlas == c.atlas) << atlas;
    EXPECT_EQ(w.game("TutorialIndex"), Value(4)) << "the tutorial's counters are its own";
  }
}

TEST(Loading, TheTutorialStartsFromNothingAndOnlyTheFirstWeaponBringsASheet) {
  for (int weapon : {1, 4}) {
    SCOPED_TRACE(weapon);
    FlowWorld w;
    w.set("SceneName", "Tutorial");
    w.set("WeaponArmed", weapon);
    // With avatar 2 a mission would bring sheet 16 for weapon 1; the tutorial still brings 8.
    w.set("PlayerAvatar", 2);
    w.set("TutorialIndex", 5);
    w.set("SceneScore", 100);
    w.set("SceneSeconds", 30);
    w.enter(kLoading);
    EXPECT_EQ(w.game("TutorialIndex"), Value(0));
    EXPECT_EQ(w.game("SceneScore"), Value(0));
    EXPECT_EQ(w.game("SceneSeconds"), Value(0));
    w.run(520);
    EXPECT_EQ(w.arrivedAt(), kTutorial);
    EXPECT_EQ(w.engine().atlasIsLoaded(8), weapon == 1);
  }
}

TEST(Loading, ANameThatIsNoMissionGoesBackToTheHubWithALogLine) {
  for (const Value& name : {Value("00"), Value("FPS01"), Value("tutorial"), Value(), Value(32)}) {
    SCOPED_TRACE(toText(name));
    FlowWorld w;
    w.set("SceneName", name);
    w.enter(kLoading);
    w.run(510);
    EXPECT_EQ(w.switchedTo(), std::vector<int>{kPreOps});
    EXPECT_TRUE(w.traced("names no mission"));
  }
}

TEST(Loading, TheBarStopsBetween98And104AndTheSwitchWaitsForARunningTransition) {
  FlowWorld w;
  w.set("SceneName", "02");
  w.enter(kLoading);
  // A transition under way at the first tick puts the switch off to the next one.
  w.engine().switchScene(Value(kLoading), {}, Transition::crossfade(0.6));
  // The 0.6 s fade outlasts the tick at half a second, so at 510 ms the test's own switch is still
  // the only one.
  w.run(510);
  EXPECT_EQ(w.switchedTo(), std::vector<int>{kLoading});
  w.run(1000);
  EXPECT_EQ(w.arrivedAt(), FlowWorld::sceneId("02"));
  FlowWorld bar;
  bar.set("SceneName", "Tutorial");
  bar.enter(kLoading);
  // Stops short of the switch at half a second, while the loading scene and its bar are still
  // there to read.
  bar.run(450);
  const double progress = asNumber(bar.behaviour("SceneEvents_140").findAttribute("Progress")->toValue());
  EXPECT_GE(progress, 98);
  EXPECT_LE(progress, 104);
  const std::vector<std::string> texts = bar.drawnTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "LOADING"), texts.end());
}

TEST(PreScreens, LeaveAtTheFirstKeyOrAfterTheirWait) {
  struct Case {
    int scene, next;
    double waitMs;
  } cases[] = {{kPreOps, kOps, 1000}, {kPreMain, kMainMenu, 1000}, {kPreTutorial, kTutorial, 200}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    FlowWorld w;
    w.enter(c.scene);
    w.run(c.waitMs - 10);
    EXPECT_TRUE(w.switches().empty());
    w.run(20);
    ASSERT_EQ(w.switchedTo(), std::vector<int>{c.next});
    FlowWorld keyed;
    keyed.enter(c.scene);
    // Below the shortest wait, 200 ms, so the switch that follows can only be the key's.
    keyed.run(100);
    keyed.key(65, true);
    keyed.step();
    EXPECT_EQ(keyed.switchedTo(), std::vector<int>{c.next}) << "a key leaves at once";
    // Longer than any of the three waits: the timer of a screen already left by key must not
    // switch a second time.
    keyed.run(1200);
    EXPECT_EQ(keyed.switches().size(), 1u);
  }
}

TEST(PreScreens, LeadOnByThemselvesOnEveryVisitOfOneSession) {
  // The way back from each mission passes "PreOps" again; its press of "SPACE" must not be
  // held over from the visit before.
  for (int scene : {kPreOps, kPreMain, kPreTutorial}) {
    SCOPED_TRACE(scene);
    FlowWorld w;
    w.enter(scene);
    w.run(1200);
    ASSERT_EQ(w.switches().size(), 1u);
    EXPECT_FALSE(w.engine().input().isKeyDown("SPACE")) << "the simulated SPACE is let go";
    w.engine().switchScene(Value(scene), {}, {});
    w.run(1200);
    // The first visit's switch, the test's own and the second visit's make three, so index 2 is
    // the one to look at. The check is fatal because that index is read next.
    ASSERT_GE(w.switches().size(), 3u) << "the second visit stayed";
    EXPECT_EQ(w.switches()[2].from, scene);
  }
}

TEST(PreScreens, PreTutorialResetsTheTutorialAndLeavesTheDeviceInUseAsItFindsIt) {
  for (bool pad : {false, true}) {
    SCOPED_TRACE(pad ? "a pad player" : "a keyboard player");
    FlowWorld w;
    w.set("Gamepad", pad);
    w.set("TutorialIndex", 9);
    w.set("PlayerAvatar", 2);
    w.set("WeaponArmed", 5);
    w.enter(kPreTutorial);
    w.run(220);
    ASSERT_EQ(w.switchedTo(), std::vector<int>{kTutorial});
    // The screen presses SPACE by itself to move on, and that simulated key must not turn a pad
    // player into a keyboard player.
    EXPECT_EQ(w.game("Gamepad"), Value(pad));
    EXPECT_EQ(w.game("TutorialIndex"), Value(0));
    // Avatar 2 with weapon 5 would be sheet 20 in a mission; here it is 8 all the same.
    EXPECT_TRUE(w.engine().atlasIsLoaded(8));
  }
}

TEST(HubSetUp, ClearsTheMissionLeftoversInPlaceAndGivesDeveloperSuppliesOnlyInDebug) {
  struct Case {
    Value value;
    bool debug;
  };
  // Developers' mode is "Debug" true; the text "false" is no way into it.
  for (const Case& c : {Case{false, false}, Case{true, true}, Case{"true", true}, Case{"false", false}}) {
    SCOPED_TRACE(toText(c.value));
    const bool debug = c.debug;
    FlowWorld w;
    w.set("Debug", c.value);
    w.set("PlayerScore", 1234);
    w.set("Ammunition", 700);
    w.set("Grenades", 3);
    w.set("EnemyKill", 6);
    w.set("Timer", 44);
    w.set("IsPaused", true);
    w.set("Checkpoint", 3);
    w.set("canReview", true);
    w.makeEngine();
    // Taken between making the engine and starting the scene, so that it is the list from before
    // the set-up. Comparing it afterwards tells a cleared list from a replaced one, which would
    // leave other holders with the old enemies.
    const List enemies = w.engine().gameAttributes().get("EnemyList").listRef();
    w.start(kOps);
    // Debug replaces the stock rather than adding to it: 700 rounds become 500. Outside it score,
    // rounds and grenades pass through unchanged, while the mission leftovers below are cleared in
    // both modes.
    EXPECT_EQ(w.game("PlayerScore"), Value(debug ? 50000000 : 1234));
    EXPECT_EQ(w.game("Ammunition"), Value(debug ? 500 : 700));
    EXPECT_EQ(w.game("Grenades"), Value(debug ? 50 : 3));
    EXPECT_EQ(w.game("EnemyKill"), Value(0));
    EXPECT_EQ(w.game("Timer"), Value(0));
    EXPECT_EQ(w.game("IsPaused"), Value(false));
    EXPECT_EQ(w.game("Checkpoint"), Value(1));
    EXPECT_EQ(w.game("canReview"), Value(false));
    EXPECT_TRUE(w.game("PickupList").list().empty());
    EXPECT_TRUE(enemies->empty());
    EXPECT_EQ(w.game("EnemyList").listRef(), enemies) << "the same list, emptied";
    EXPECT_TRUE(w.game("ActualScreenWidth").isNumber());
    EXPECT_EQ(w.traced("X: "), debug);
  }
}

TEST(HubSetUp, AListThatASaveBrokeIsLoggedAndStartedEmpty) {
  FlowWorld w;
  // A text where a list belongs; the set-up must put a new list in its place, since there is
  // nothing here to empty.
  w.set("EnemyList", "not a list");
  w.enter(kOps);
  EXPECT_TRUE(w.game("EnemyList").isList());
  EXPECT_TRUE(w.traced("which is no list"));
}

}  // namespace
}  // namespace dx::testing::flow
