// Each mission's own script, by the piece it is made of, with a table of the missions that
// use each piece.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/level/mission_fixture.h"

namespace dx::testing {
namespace {

// Each test lays out one or more missions with level() before start(), then looks the mission's
// script up again with own(). Both build the script's name from the scene id, so own() finds it
// only in a scene whose id matches the script's number. Deaths are caused directly through the
// engine and results are read from the log of scene switches.
class LevelScripts : public MissionTest {
 protected:
  // Mission `name` (scene `id`) with its own script first, then Scene Logic.
  SceneData& level(int id, const std::string& name) {
    SceneData& d = mission(
        id, name,
        {scriptUse("SceneEvents_" + std::to_string(id)), scriptUse("Design_710_710_SceneLogic", "Scene Logic")});
    // The hero is placed actor 1 in every scene built here, so a test's own actors need other
    // numbers.
    place(d, 1, kHero, 40, 200);
    return d;
  }
  Script& own(int id) { return behaviour("SceneEvents_" + std::to_string(id)); }
  // Keeps the order in which the script lists its attributes, so comparing the result checks order
  // as well as names.
  std::vector<std::string> attributeNames(Script& s) {
    std::vector<std::string> names;
    for (AttributeBase* a : s.attributes()) names.push_back(a->editorName());
    return names;
  }
  // Recycles the actor without any damage or step, so whatever a script does in answer to the
  // death can be checked on the next line.
  void kill(int placed) { engine().recycleActor(actor(placed)); }
  // Only the last recorded switch counts. The empty check comes first because back() on an empty
  // vector is undefined.
  bool won() { return !switches().empty() && switches().back().to == kTally; }
};

// These scenes hold nothing but the mission's own script, without hero or Scene Logic, so the
// names cannot come from another behaviour. An empty list means that the script must offer no
// attributes at all.
TEST_F(LevelScripts, EveryMissionHoldsItsOwnAttributes) {
  using Names = std::vector<std::string>;
  const Names weapons = {"weapons", "preferences"};
  const Names bossRegion = {"weapons", "preferences", "Hero", "InBossRegion"};
  Names bossDead = weapons;
  // Gives 2 + 13 = 15 names, from "weapons" to "BossDead13".
  for (int i = 1; i <= 13; ++i) bossDead.push_back("BossDead" + std::to_string(i));
  const std::vector<std::pair<std::pair<int, const char*>, Names>> cases = {
      {{39, "01"}, {}},
      {{40, "02"}, {}},
      {{43, "03"}, {}},
      {{47, "09"}, {}},
      {{101, "26"}, {}},
      {{41, "04"}, {}},
      {{44, "05"}, {}},
      {{42, "06"}, {}},
      {{112, "17"}, {}},
      {{103, "28"}, {}},
      {{125, "07"}, {"Spawn", "Flare"}},
      {{46, "08"}, {"Pods", "PodCounter"}},
      {{48, "10"}, {"Bosses", "BossCounter"}},
      {{113, "14"}, {"Bosses", "BossCounter"}},
      {{110, "15"}, {"Bosses", "BossCounter"}},
      {{107, "18"}, {"Bosses", "BossCounter"}},
      {{105, "20"}, {"Bosses", "BossCounter"}},
      {{115, "29"}, {"Bosses", "BossCounter"}},
      {{106, "11"}, {"weapons", "preferences", "Hero", "InBossRegion", "SpawnGirl"}},
      {{111, "12"}, {"weapons", "preferences", "Hero", "InBossRegion", "SpawnGirl"}},
      {{109, "16"}, bossRegion},
      {{104, "19"}, {"weapons", "preferences", "ElevatorKiller1", "ElevatorKiller2"}},
      {{8, "21"}, weapons},
      {{102, "22"}, weapons},
      {{98, "23"}, weapons},
      {{99, "24"}, weapons},
      {{116, "27"}, bossDead},
      {{108, "13"}, {"Bosses", "BossesDead", "Flare", "BossCounter"}},
      {{100, "25"}, {"Bosses1", "Bosses2", "BossCounter"}},
      {{114, "30"}, {"weapons", "preferences", "enemy", "enemy bleed", "Hero"}},
  };
  // Every scene is added before the first start, since the second loop only moves one running game
  // from scene to scene.
  for (const auto& [scene, names] : cases) {
    addScene(scene.first, scene.second).scripts = {scriptUse("SceneEvents_" + std::to_string(scene.first))};
  }
  bool first = true;
  for (const auto& [scene, names] : cases) {
    SCOPED_TRACE(scene.second);
    // Only the first case starts the game. Later ones switch without a fade and take two steps for
    // the new scene to be entered.
    if (first)
      start(scene.first), first = false;
    else
      engine().switchScene(scene.first, {}, {}), step(2);
    // An assertion, because in the wrong scene own() would look for a script that is not there.
    ASSERT_EQ(currentScene(), scene.first);
    EXPECT_EQ(attributeNames(own(scene.first)), names);
  }
}

TEST_F(LevelScripts, MissionFourShowsPlacedActor189InItsSecondLook) {
  ActorType& prop = resources.types[1056];
  // A copy, not a reference: the push_back below may move the vector's elements. It differs from
  // the first animation in name alone, so the name is what the test can tell them apart by.
  Animation second = prop.animations[0];
  second.name = "2";
  prop.animations.push_back(second);
  place(level(41, "04"), 189, 1056, 300, 200);
  start(41);
  EXPECT_EQ(actor(189)->getAnimation(), "2");
}

// The flag starts as true and is set to true again before the reload, so each false that is read
// must come from the script clearing it on that very entry.
TEST_F(LevelScripts, ChapterMissionsClearTheirFlagOnEveryEntry) {
  const std::pair<std::pair<int, const char*>, const char*> cases[] = {
      {{44, "05"}, "Map05"}, {{48, "10"}, "Map10"}, {{105, "20"}, "Map20"}};
  for (const auto& [scene, flag] : cases) {
    // Defaults and scenes for all three missions have to be in place before the first start.
    setDefault(flag, true);
    level(scene.first, scene.second);
  }
  bool first = true;
  for (const auto& [scene, flag] : cases) {
    SCOPED_TRACE(flag);
    if (first)
      start(scene.first), first = false;
    else
      engine().switchScene(scene.first, {}, {}), step(2);
    EXPECT_EQ(game(flag), Value(false));
    setGame(flag, true);
    engine().reloadCurrentScene({}, {});
    step(2);
    EXPECT_EQ(game(flag), Value(false)) << "again after a reload";
  }
}

// The counters: how each counting mission ends once its counted actors are all dead.
struct Counter {
  int scene;
  const char* name;
  int type;
  const char* label;  // nullptr: none
  // Otherwise the placed id of the actor that the last death takes away, such as 330 in mission
  // 14.
  int removed;        // 0: the mission is won instead
};
// The spaces in a label are part of what is tested: with two actors alive, mission 10 must trace
// "BOSSES: 2" with one space and mission 18 "BOSSES:  2" with two.
const Counter kCounters[] = {
    {46, "08", 1092, "PODS: ", 0},    {48, "10", 725, "BOSSES: ", 0},   {107, "18", 725, "BOSSES:  ", 0},
    {105, "20", 725, "BOSSES:  ", 0}, {115, "29", 725, "BOSSES:  ", 0}, {113, "14", 725, nullptr, 330},
    {110, "15", 725, nullptr, 306},
};

class Counters : public LevelScripts, public ::testing::WithParamInterface<Counter> {
 protected:
  // Places two actors of the counted type as 10 and 11, and the actor to be removed if the mission
  // has one. Debug is set before the start because the script may read it from then on.
  void startCounter(bool debug = false) {
    const Counter& c = GetParam();
    setDefault("Debug", debug);
    SceneData& d = level(c.scene, c.name);
    place(d, 10, c.type, 300, 200);
    place(d, 11, c.type, 400, 200);
    if (c.removed) place(d, c.removed, 1056, 500, 200);
    start(c.scene);
  }
  // Hides the two kinds of ending from the tests: the actor in the way is gone, or the game has
  // switched to the tally.
  bool outcome() { return GetParam().removed ? !actor(GetParam().removed)->isAlive() : won(); }
};

TEST_P(Counters, TheLastCountedDeathAfterTheFirstSecondEndsTheMissionOrOpensTheWay) {
  startCounter();
  // A step is a hundredth of a second, so 100 steps take the mission past the first second, when
  // the counter arms.
  step(100);
  kill(10);
  // The same 30 steps are enough for the ending after the second death, so false here means that
  // one death of two does not end the mission.
  step(30);
  EXPECT_FALSE(outcome());
  kill(11);
  step(30);
  EXPECT_TRUE(outcome());
}

TEST_P(Counters, WithDebugTheArmingWritesTheLabelAndTheCount) {
  startCounter(true);
  step(100);
  const char* label = GetParam().label;
  if (label) {
    EXPECT_TRUE(traced(std::string(label) + "2"));
  } else {
    // A mission without a label must stay silent even with Debug on.
    EXPECT_FALSE(traced("BOSSES"));
  }
}

TEST_P(Counters, AllKilledInTheFirstSecondStillEndsOnceArmed) {
  startCounter();
  kill(10);
  kill(11);
  // Half a second in, both are dead but the counter is not armed. The 80 steps that follow make
  // 130 in all: 100 until arming and 30 for the ending to show.
  step(50);
  EXPECT_FALSE(outcome()) << "not before arming";
  step(80);
  EXPECT_TRUE(outcome());
}

// Seven missions through three tests each make 21 runs.
INSTANTIATE_TEST_SUITE_P(Missions, Counters, ::testing::ValuesIn(kCounters));

// No actor of the counted type is placed, so the count is zero when the counter arms. Zero alone
// must not win the mission, even after 200 steps, twice the arming time.
TEST_F(LevelScripts, ACounterWithNothingToCountAtEntryWaitsForALaterDeath) {
  level(48, "10");
  start(48);
  step(200);
  EXPECT_FALSE(won());
}

TEST_F(LevelScripts, MissionSixIsWonASecondAfterItsChosenEnemyDies) {
  place(level(42, "06"), 226, kEnemy, 300, 200);
  start(42);
  kill(226);
  // One step short of a second nothing has switched yet. stepInto() then returns -1 if the tally
  // is not reached within 200 more steps.
  step(99);
  EXPECT_TRUE(switches().empty());
  ASSERT_GE(stepInto(kTally, 200), 0);
}

// Placed actors that go when another dies: watched, then the targets.
struct Trigger {
  int scene;
  const char* name;
  int watched;
  std::vector<int> targets;
};

TEST_F(LevelScripts, AGuardsDeathOpensItsWays) {
  const Trigger cases[] = {
      {109, "16", 480, {136}}, {112, "17", 194, {33, 32}}, {112, "17", 198, {204}}, {116, "27", 510, {142}},
      {116, "27", 518, {287}}, {103, "28", 196, {10}},     {103, "28", 197, {72}},
  };
  // The loop variable must stay a reference: the case's index is taken from its address, giving
  // the ids 500 to 506.
  for (const Trigger& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.watched));
    // Each case in a fresh scene id of its own, so the cases do not see each other's deaths.
    int id = 500 + static_cast<int>(&c - cases);
    // The script keeps its own mission's number while the scene has another id, so own() cannot be
    // used here.
    SceneData& d = mission(id, c.name, {scriptUse("SceneEvents_" + std::to_string(c.scene))});
    place(d, c.watched, kEnemy, 300, 200);
    for (size_t i = 0; i < c.targets.size(); ++i) place(d, c.targets[i], 1056, 400 + 30 * i, 200);
  }
  for (const Trigger& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.watched));
    int id = 500 + static_cast<int>(&c - cases);
    if (&c == cases)
      start(id);
    else
      engine().switchScene(id, {}, {}), step(2);
    // Checked before the death, so that a target already missing on entry cannot pass as one that
    // was removed by it.
    for (int t : c.targets) EXPECT_TRUE(actor(t)->isAlive());
    kill(c.watched);
    for (int t : c.targets) EXPECT_FALSE(actor(t)->isAlive()) << t << " at once";
  }
}

TEST_F(LevelScripts, MissionTwentyThreeTakesItsBlockAwayFromTheFirstFrame) {
  SceneData& d = level(98, "23");
  place(d, 127, 1056, 300, 200);
  place(d, 79, 1056, 400, 200);
  start(98);
  EXPECT_FALSE(actor(79)->isAlive());
}

TEST_F(LevelScripts, MissionTwentySevensAmmunitionKeyWorksOnlyForDevelopersHoldingScreengrab) {
  bind("Screengrab", 9);
  bind("A", 65);
  setDefault("Ammunition", 20);
  setDefault("Debug", true);
  level(116, "27");
  start(116);
  // Debug is on, but Screengrab is not held, so this tap must leave the 20 as it is.
  tap("A");
  EXPECT_EQ(game("Ammunition"), Value(20));
  press("Screengrab");
  // Lets the Screengrab press be handled as a key of its own before the taps begin.
  step(1);
  for (int i = 0; i < 3; ++i) tap("A");
  // Three taps add 300 and the Screengrab press another 100, ending at 420.
  EXPECT_EQ(game("Ammunition"), Value(20 + 300 + 100)) << "the Screengrab press counts as a key too";
  step(10);
  EXPECT_GE(eventCount("UpdateLoad"), 3);
  EXPECT_FALSE(played().empty());
}

// Two bosses, a gate region and a hero who starts well away from it. The helpers move him in and
// out with one step each, because entering is noticed only as the game steps.
class FlareGate : public LevelScripts {
 protected:
  void startGate() {
    SceneData& d = level(108, "13");
    d.regions.push_back(RegionDef{6, "Flare Gate", 480, 200, 96, 96});
    place(d, 10, kBoss, 100, 200);
    place(d, 11, kBoss, 200, 200);
    start(108);
  }
  void heroToGate() {
    actor(1)->setXY(500, 220);
    step(1);
  }
  // Puts him back where he started, so that the next heroToGate() is a fresh entry.
  void heroAway() {
    actor(1)->setXY(40, 200);
    step(1);
  }
};

TEST_F(FlareGate, TheGateDoesNothingWhileBossesLive) {
  startGate();
  // Past arming, so it is the living bosses and not the first second that keep the gate shut.
  step(110);
  heroToGate();
  step(100);
  EXPECT_FALSE(won());
  EXPECT_TRUE(actorsOfType(kFlare).empty());
}

TEST_F(FlareGate, TheLastBossLightsTheFlareAndTheNextEntryWinsHalfASecondLater) {
  startGate();
  // He enters before the bosses die and leaves again, which shows that an early entry is not
  // remembered.
  heroToGate();
  step(110);
  heroAway();
  kill(10);
  kill(11);
  ASSERT_EQ(actorsOfType(kFlare).size(), 1u);
  EXPECT_DOUBLE_EQ(actorsOfType(kFlare)[0]->getX(), 510);
  // The flare's place is fixed by the script and not taken from the gate or the bosses: 4264 lies
  // far below this scene, which is 320 high.
  EXPECT_DOUBLE_EQ(actorsOfType(kFlare)[0]->getY(), 4264);
  step(100);
  EXPECT_FALSE(won()) << "the hero must enter the gate again";
  heroToGate();
  EXPECT_FALSE(actorsOfType(kFlare)[0]->isDrawingEnabled());
  // With the step inside heroToGate() this makes 50 since the move, and still no switch.
  step(49);
  EXPECT_TRUE(switches().empty());
  ASSERT_GE(stepInto(kTally, 100), 0);
}

TEST_F(FlareGate, BossesKilledInTheFirstSecondStillLightTheFlareOnceArmed) {
  startGate();
  kill(10);
  kill(11);
  // Before arming, the last death lights nothing. The script has to notice at arming that no boss
  // is left.
  EXPECT_TRUE(actorsOfType(kFlare).empty());
  step(110);
  EXPECT_EQ(actorsOfType(kFlare).size(), 1u);
}

// Guards 201 and 202 hold the way at 112, guards 203 and 204 the one at 123. Leaving 201 out makes
// the first pair a single guard.
class TwoGroups : public LevelScripts {
 protected:
  void startGroups(bool with201 = true) {
    SceneData& d = level(100, "25");
    for (int g : {201, 202, 203, 204})
      if (g != 201 || with201) place(d, g, kEnemy, 100 + g, 200);
    place(d, 112, 1056, 600, 200);
    place(d, 123, 1056, 700, 200);
    start(100);
  }
};

TEST_F(TwoGroups, EachPairOpensItsOwnWayAtItsSecondDeathWithoutWaitingForArming) {
  startGroups();
  kill(201);
  EXPECT_TRUE(actor(112)->isAlive());
  kill(202);
  EXPECT_FALSE(actor(112)->isAlive());
  EXPECT_TRUE(actor(123)->isAlive());
  // Killed in the opposite order to the first pair, since the order within a pair must not matter.
  kill(204);
  kill(203);
  EXPECT_FALSE(actor(123)->isAlive());
}

TEST_F(TwoGroups, AMissingGuardIsNotCountedAndDebugReportsBothCounts) {
  setDefault("Debug", true);
  startGroups(false);
  step(101);
  EXPECT_TRUE(traced("BOSS1: 1"));
  EXPECT_TRUE(traced("BOSS2: 2"));
  // With 201 never placed, this one death is the last of its group and opens the way.
  kill(202);
  EXPECT_FALSE(actor(112)->isAlive());
}

}  // namespace
}  // namespace dx::testing
