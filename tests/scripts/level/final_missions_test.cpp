// The campaign's last two missions: "30" with its exit straight into "31", and "31" with its
// flares, the boss music, the beast's health bar and the way on to the reward screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/draw_list.h"
#include "scripts/level/mission_fixture.h"

namespace dx::testing {
namespace {

// Stands in for the enemies' health behaviour: only the health that the bar reads.
class HealthStandIn : public ActorScript {
 public:
  explicit HealthStandIn(Engine& e) : ActorScript(e) {}
  // The fraction makes the rounding visible: at 3 pixels a point, 40.7 rounded down gives a bar of
  // 120, rounded up 123, and unrounded 122.1.
  DX_ATTR(double, _Health, "Health", 40.7);
};

// Sets up mission "30" with the few actors its events address by number: guard 380 with barrier
// 136, a second enemy 379 from group 27, and actor 474, which the start hides. The exit tests move
// the hero into the region and count steps from there.
class MissionThirty : public MissionTest {
 protected:
  static constexpr int kExit = 6;
  // The defaults go in before the start because the mission's opening reads and changes them.
  // Flares, "Scene31Open" and "MapOver" begin at values that the normal opening must replace, so a
  // skipped assignment shows.
  void startThirty(bool debug = false, Value checkpoint = 1) {
    setDefault("Debug", debug);
    setDefault("Checkpoint", checkpoint);
    setDefault("Flares", 3);
    setDefault("Scene31Open", true);
    setDefault("MapOver", false);
    setDefault("Ammunition", 20);
    addType(516, 20, 28, 27);
    // The exit's switch needs a scene to lead to, so the final mission exists here as an empty
    // one.
    addScene(kFinal, "31");
    SceneData& d = mission(114, "30", {scriptUse("SceneEvents_114")});
    d.regions.push_back(RegionDef{kExit, "Exit", 880, 200, 48, 64});
    place(d, 1, kHero, 40, 200);
    place(d, 380, kEnemy, 300, 200);
    place(d, 379, 516, 340, 200);
    place(d, 136, 1056, 400, 200);
    place(d, 474, 1056, 500, 200);
    start(114);
  }
  void heroOut() {
    // The point (890, 210) lies inside the exit, which spans 880 to 928 across and 200 to 264
    // down; the step lets the engine notice the entry.
    actor(1)->setXY(890, 210);
    step(1);
  }
};

TEST_F(MissionThirty, StartEndsTheCampaignAndReadiesTheFinalMissionsFlares) {
  startThirty();
  EXPECT_EQ(game("MapOver"), Value(true));
  EXPECT_EQ(game("Flares"), Value(9));
  EXPECT_EQ(game("Scene31Open"), Value(false));
  EXPECT_FALSE(actor(474)->isDrawingEnabled());
  EXPECT_TRUE(actor(474)->isAlive());
  EXPECT_EQ(attribute(behaviour("SceneEvents_114"), "enemy"), Value(2)) << "one of group 27, one of group 4";
}

TEST_F(MissionThirty, DevelopersKeepTheFlaresAndStartAtTheLastCheckpointWithRounds) {
  startThirty(true, 1);
  EXPECT_EQ(game("Flares"), Value(3));
  EXPECT_EQ(game("Scene31Open"), Value(true));
  // Checkpoint 1 is raised to 4 and the rounds go from 20 to 200; the next test starts at 3 and
  // keeps both its checkpoint and its 20 rounds.
  EXPECT_EQ(game("Checkpoint"), Value(4));
  EXPECT_EQ(game("Ammunition"), Value(200));
}

TEST_F(MissionThirty, ADevelopersLaterCheckpointIsLeftAlone) {
  startThirty(true, 3);
  EXPECT_EQ(game("Checkpoint"), Value(3));
  EXPECT_EQ(game("Ammunition"), Value(20));
}

TEST_F(MissionThirty, AGuardsDeathTakesItsBarrierAway) {
  startThirty();
  engine().recycleActor(actor(380));
  // No step is taken after the recycling, so the barrier has to go within that same call.
  EXPECT_FALSE(actor(136)->isAlive());
}

TEST_F(MissionThirty, TheExitFreezesTheHeroFadesHimAndLeadsIntoTheFinalMission) {
  startThirty();
  setGame("EnemyList", makeList({380, 73}));
  // The guard stands in the exit first, to show that the region reacts to the hero and not to
  // whichever actor enters.
  actor(380)->setXY(890, 210);
  step(5);
  EXPECT_TRUE(actor(1)->isBehaviorEnabled("Walking")) << "only the hero leaves";
  clearSounds();
  heroOut();
  EXPECT_FALSE(actor(1)->isBehaviorEnabled("Walking"));
  EXPECT_FALSE(actor(1)->isBehaviorEnabled("Jumping"));
  EXPECT_EQ(played(), std::vector<int>{1240});
  step(22);
  EXPECT_LT(actor(1)->getAlpha(), 1);
  // With the step inside heroOut() this makes 1 + 22 + 97 = 120 steps without a switch. Two more
  // bring it, so the way out takes about 1.2 seconds.
  step(97);
  EXPECT_TRUE(switches().empty());
  step(2);
  ASSERT_EQ(switches().size(), 1u);
  EXPECT_EQ(switches()[0].to, kFinal);
  EXPECT_TRUE(stoppedAll());
  EXPECT_TRUE(game("EnemyList").list().empty()) << "the final mission starts with none of these kills";
}

// On a touch build the walker's joystick goes as the hero fades, before the final mission.
TEST_F(MissionThirty, OnATouchBuildTheExitTakesTheJoystickDownAsTheHeroFades) {
  setDefault("IsMobile", true);
  startThirty();
  engine().input().touches().addJoystick(1, 60, 260, false);
  heroOut();
  // The joystick is still there after 1 + 19 = 20 steps and gone after 22, about a second before
  // the scene switches.
  step(19);
  EXPECT_NE(engine().input().touches().joystick(1), nullptr);
  step(2);
  EXPECT_EQ(engine().input().touches().joystick(1), nullptr);
  EXPECT_TRUE(switches().empty());
}

TEST_F(MissionThirty, OnTheDesktopTheExitLeavesTheJoysticksAlone) {
  startThirty();
  engine().input().touches().addJoystick(1, 60, 260, false);
  heroOut();
  step(121);
  EXPECT_NE(engine().input().touches().joystick(1), nullptr);
}

// No tally comes between: the exit closes this mission's books into the career, and the final
// mission opens as it does from the hub.
TEST_F(MissionThirty, TheExitHandsThisMissionsKillsAndDeathsToTheCareerAndTheFinalMissionStartsAfresh) {
  startThirty(false, 3);
  const std::vector<std::pair<const char*, Value>> before = {
      {"EnemyKill", 3},   {"EnemyCount", 8},  {"LivesLost", 2},  {"SceneSeconds", 40},
      {"TotalKills", 10}, {"TotalMisses", 1}, {"TotalDeaths", 4}};
  // Set after the start, so that these are the numbers the exit finds, whatever the opening did to
  // them.
  for (const auto& [name, v] : before) setGame(name, v);
  heroOut();
  step(121);
  ASSERT_EQ(switches().size(), 1u);
  // Kills and deaths are added to the career: 10 + 3 = 13 and 4 + 2 = 6. The misses grow by the
  // enemies left alive, 8 - 3 = 5, from 1 to 6. The mission's own counters return to 0 and the
  // checkpoint from 3 to 1.
  const std::vector<std::pair<const char*, Value>> after = {{"EnemyKill", 0},  {"LivesLost", 0},   {"SceneSeconds", 0},
                                                            {"Checkpoint", 1}, {"TotalKills", 13}, {"TotalMisses", 6},
                                                            {"TotalDeaths", 6}};
  for (const auto& [name, v] : after) EXPECT_EQ(game(name), v) << name;
}

// Sets up mission "31" with its pickup and flare zone, the shortcut's barrier and a beast that has
// only a health value. The order of the hero's visits matters: a pickup before the zone opens the
// shortcut, while a visit to the zone first lets "Grenades" place new flares.
class MissionThirtyOne : public MissionTest {
 protected:
  static constexpr int kShortcut = 50, kBeast = 73;
  void startFinal(bool music = true) {
    registry.add<HealthStandIn>("HealthStandIn");
    bind("Grenades", 222);
    setDefault("Flares", 0);
    setDefault("Scene31Open", false);
    setDefault("MapOver", true);
    addType(1213, 64, 48, 4).scripts = {scriptUse("HealthStandIn", "HealthManager_Enemy")};
    SceneData& d = mission(kFinal, "31", {scriptUse("SceneEvents_147")}, 1760, 320);
    // The music behaviour is picked by its position in the scene's list, so a change in the order
    // in which mission() adds scripts would switch off something else here.
    if (!music) d.scripts[1].enabled = false;
    d.regions.push_back(RegionDef{0, "Flare Pickup", 1350, 65, 32, 32});
    d.regions.push_back(RegionDef{1, "Flare Zone", 1200, 150, 100, 160});
    place(d, 1, kHero, 40, 200);
    place(d, kShortcut, 1056, 160, 200);
    place(d, kBeast, 1213, 960, 200);
    start(kFinal);
  }
  Script& own() { return behaviour("SceneEvents_147"); }
  void heroTo(double x, double y) {
    actor(1)->setXY(x, y);
    step(1);
  }
  // Enters the pickup region and leaves it again, so that the next call counts as a new entry.
  // Both moves are jumps, and neither end lies in the flare zone, so a pickup never enters the
  // zone by accident.
  void pickUp() { heroTo(1355, 70), heroTo(40, 200); }
  std::vector<DrawCommand> bars() { return drawn(DrawCommand::Kind::Rect); }
};

TEST_F(MissionThirtyOne, StartGivesNineFlaresOnePickupFlareAndTheBossMusic) {
  startFinal();
  EXPECT_EQ(game("Flares"), Value(9));
  EXPECT_EQ(game("MapOver"), Value(false));
  auto flares = actorsOfType(kFlare);
  ASSERT_EQ(flares.size(), 1u);
  // The flare stands at the middle of the pickup region: 1350 + 16 and 65 + 16.
  EXPECT_DOUBLE_EQ(flares[0]->getX(), 1366);
  EXPECT_DOUBLE_EQ(flares[0]->getY(), 81);
  auto log = sounds();
  EXPECT_TRUE(std::any_of(log.begin(), log.end(),
                          [](const SoundRecord& r) { return r.op == "loop" && r.sound == 735 && r.channel == 0; }));
}

TEST_F(MissionThirtyOne, WithTheMusicSwitchedOffNoMusicStarts) {
  startFinal(false);
  EXPECT_TRUE(played().empty());
}

TEST_F(MissionThirtyOne, APickupBeforeTheFlareZoneAddsAFlareOpensTheShortcutAndPlacesNoNewOne) {
  startFinal();
  pickUp();
  EXPECT_EQ(game("Flares"), Value(10));
  EXPECT_EQ(game("Scene31Open"), Value(true));
  EXPECT_FALSE(actor(kShortcut)->isAlive());
  EXPECT_TRUE(actorsOfType(kFlare).empty());
  tap("Grenades");
  EXPECT_TRUE(actorsOfType(kFlare).empty());
  // The second visit finds the region empty, so the count stays at 9 + 1 = 10.
  pickUp();
  EXPECT_EQ(game("Flares"), Value(10)) << "no flare stands there";
}

TEST_F(MissionThirtyOne, InTheFlareZoneEachGrenadesPressPlacesANewPickupFlare) {
  startFinal();
  heroTo(1220, 200);
  EXPECT_GE(eventCount("UseFlares"), 1);
  pickUp();
  EXPECT_TRUE(actor(kShortcut)->isAlive()) << "the zone was entered first";
  clearSounds();
  // pickUp() has put the hero back at (40, 200), so the press works because the zone was entered
  // earlier, not because he stands in it. The new flare then makes the count 9 + 1 + 1 = 11.
  tap("Grenades");
  EXPECT_EQ(actorsOfType(kFlare).size(), 1u);
  EXPECT_EQ(played(), std::vector<int>{1240});
  pickUp();
  EXPECT_EQ(game("Flares"), Value(11));
}

TEST_F(MissionThirtyOne, TheBarShowsTheStartingHealthThenTheBeastsRoundedDown) {
  startFinal();
  auto first = bars();
  ASSERT_EQ(first.size(), 2u);
  EXPECT_FALSE(first[0].filled);
  EXPECT_DOUBLE_EQ(first[0].w, 300);
  // The 300 pixel frame is centred on the 480 pixel screen, so it starts at 240 - 150 = 90. The
  // first rectangle is this frame, the second the filling.
  EXPECT_DOUBLE_EQ(first[0].x, 480.0 / 2 - 150);
  EXPECT_DOUBLE_EQ(first[1].w, 30) << "the default 10 for the first 200 ms";
  EXPECT_EQ(first[1].color, 0x00CCCCu);
  EXPECT_DOUBLE_EQ(first[1].alpha, 0.5);
  step(20);
  EXPECT_DOUBLE_EQ(bars()[1].w, 120);
}

TEST_F(MissionThirtyOne, ThreeUpdatesWithinTheLatchReadTheHealthOnce) {
  startFinal();
  // Goes past the first reading of the health at 200 ms, so that the watch set up next does not
  // count it.
  step(21);
  // This must stay a reference: the listener adds to the fixture's own list, and a copy would stay
  // empty.
  auto& reads = watch(own(), "_Health");
  // The three updates fall within 6 steps, and only the first gets through. After 20 further steps
  // the latch is open again and the next update reads once more.
  for (int i = 0; i < 3; ++i) engine().shoutToScene("_customEvent_UpdateEnemies", {}), step(2);
  EXPECT_EQ(reads.size(), 1u);
  step(20);
  engine().shoutToScene("_customEvent_UpdateEnemies", {});
  EXPECT_EQ(reads.size(), 2u);
}

TEST_F(MissionThirtyOne, TheBeastsKillHidesTheBarAndFiveSecondsLaterTheRewardFadesIn) {
  startFinal();
  engine().shoutToScene("_customEvent_KillBeast", {});
  EXPECT_TRUE(bars().empty());
  // The switch comes on exactly the 500th step after the kill, 5 seconds at 10 ms a step.
  step(499);
  EXPECT_TRUE(switches().empty());
  step(1);
  ASSERT_EQ(switches().size(), 1u);
  EXPECT_EQ(switches()[0].to, kReward);
  EXPECT_TRUE(stoppedAll());
}

TEST_F(MissionThirtyOne, ABeastGoneAnyOtherWayAlsoLeadsToTheRewardOnce) {
  startFinal();
  engine().recycleActor(actor(kBeast));  // a blast, drowning, the elevator, or gone at a reload
  // The beast's removal and its kill event both lead to the reward, so the second must not start
  // another switch. The 700 steps allowed leave room beyond the 500 that the wait takes.
  engine().shoutToScene("_customEvent_KillBeast", {});
  ASSERT_GE(stepInto(kReward, 700), 0);
  EXPECT_EQ(switches().size(), 1u);
}

}  // namespace
}  // namespace dx::testing
