// "Scene Logic": the mission's name, the hero and his atlas at the start; the goal's end
// into the tally.
#include <gtest/gtest.h>

#include "scripts/level/Design_710_710_SceneLogic.h"
#include "scripts/level/mission_fixture.h"

namespace dx::testing {
namespace {

class SceneLogic : public MissionTest {
 protected:
  // Heroes get the placed ids 1, 2 and so on, 40 apart; with 0 the mission has none.
  void startMission(int heroes = 1) {
    SceneData& d = mission(125, "07", {scriptUse("Design_710_710_SceneLogic", "Scene Logic")});
    for (int i = 0; i < heroes; ++i) place(d, 1 + i, kHero, 40 + 40 * i, 200);
    start(125);
  }
  // Addressed to the one behaviour by name, while shoutToScene() below names no receiver.
  void sayGoal() { engine().sayToScene("Scene Logic", "_customEvent_FoundGoal", {}); }
};

TEST_F(SceneLogic, NamesTheMissionAndRecordsTheLastLiveHero) {
  // Differs from the mission's "07", so the script has to overwrite it.
  setDefault("SceneName", "12");
  startMission(2);
  EXPECT_EQ(game("SceneName"), Value("07"));
  EXPECT_EQ(attribute(sceneScript("Scene Logic"), "Hero").actor(), actor(2));
}

TEST_F(SceneLogic, KeepsTheAtlasOfTheHerosLookAndWeaponOnly) {
  struct Case {
    Value avatar, weapon;
    int atlas;
  };
  // The first look maps weapon w to 7 + w, so 4 gives 11, and the second to 15 + w, so 8 gives 23.
  // Anything else gives 0: another look, a null, a weapon outside 1 to 8, or a look held as text.
  const Case cases[] = {{1, 1, 8}, {1, 8, 15},      {2, 1, 16}, {2, 8, 23}, {1, 4, 11},
                        {3, 1, 0}, {Value(), 1, 0}, {1, 0, 0},  {2, 9, 0},  {"1", 1, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(toText(c.avatar) + " " + toText(c.weapon));
    EXPECT_EQ(Design_710_710_SceneLogic::heroAtlas(c.avatar, c.weapon), c.atlas);
  }
}

TEST_F(SceneLogic, TheMarkedAtlasIsLoadedWithTheSwitchToTheTally) {
  setDefault("PlayerAvatar", 2);
  setDefault("WeaponArmed", 8);
  startMission();
  sayGoal();
  ASSERT_GE(stepInto(kTally), 0);
  EXPECT_TRUE(engine().atlasIsLoaded(23));
  // The atlas for the same weapon in the other look, which must stay unloaded.
  EXPECT_FALSE(engine().atlasIsLoaded(15));
}

TEST_F(SceneLogic, TheGoalForgetsTheMissionsListsAtOnceAndInPlace) {
  startMission();
  // These handles share the lists with the game, so emptying in place shows here, while a new list
  // would leave them full.
  List kills = makeList({1, 2, 3, 4, 5}), pickups = makeList({7, 8});
  setGame("EnemyList", kills);
  setGame("PickupList", pickups);
  sayGoal();
  EXPECT_TRUE(kills->empty());
  EXPECT_TRUE(pickups->empty());
  EXPECT_EQ(game("EnemyList").listRef(), kills) << "the same list, emptied";
  EXPECT_EQ(currentScene(), 125);
}

TEST_F(SceneLogic, TwoHundredMillisecondsLaterSoundsStopAndTheTallyFadesIn) {
  startMission();
  // Drops what the start may have logged, so a stop found later belongs to the goal.
  clearSounds();
  sayGoal();
  // The delay is 20 steps: nothing at 19, everything at 20.
  step(19);
  EXPECT_FALSE(stoppedAll());
  EXPECT_TRUE(switches().empty());
  step(1);
  EXPECT_TRUE(stoppedAll());
  ASSERT_EQ(switches().size(), 1u);
  EXPECT_EQ(switches()[0].to, kTally);
  EXPECT_TRUE(engine().isTransitioning()) << "a cross-fade";
}

TEST_F(SceneLogic, TwoGoalsInOneMissionSwitchOnce) {
  startMission();
  sayGoal();
  // The second goal falls inside the first one's 20-step wait, when no switch has yet been made
  // that could hold it back.
  step(5);
  engine().shoutToScene("_customEvent_FoundGoal", {});
  ASSERT_GE(stepInto(kTally), 0);
  EXPECT_EQ(switches().size(), 1u);
}

TEST_F(SceneLogic, AKillListThatIsNoListStartsAgainEmpty) {
  startMission();
  setGame("EnemyList", "broken");
  sayGoal();
  // An assertion, because the next line reads the value as a list.
  ASSERT_TRUE(game("EnemyList").isList());
  EXPECT_TRUE(game("EnemyList").list().empty());
  EXPECT_TRUE(traced("is not a list"));
}

}  // namespace
}  // namespace dx::testing
