// The save loader on the first scene of a run, and the developers' keys.
#include <gtest/gtest.h>

#include <string>

#include "platform/save/game_attributes.h"
#include "platform/save/save_slot.h"
#include "scripts/level/mission_fixture.h"

namespace dx::testing {
namespace {

// The title scene runs the loader alone. The save holds a score of 5000 against a default of 0, so
// the score tells whether it was loaded.
class Loader : public MissionTest {
 protected:
  void startTitle(bool gameStart) {
    setDefault("GameStart", gameStart);
    setDefault("PlayerScore", 0);
    SceneData& title = addScene(76, "MainMenu");
    title.scripts = {scriptUse("Design_682_682_Loader", "Loader")};
    // Made before start() because the save slot belongs to the engine and has to be filled before
    // the first step.
    makeEngine();
    GameAttributes saved;
    saved.set("PlayerScore", 5000);
    // Loading brings this true back into the game, so the loader has to clear the flag after
    // loading, not before.
    saved.set("GameStart", true);
    engine().saveSlot().save("mySave", saved);
    start(76);
  }
};

TEST_F(Loader, TheFirstStepLoadsTheSaveOnceAndClearsTheFlag) {
  startTitle(true);
  step(1);
  EXPECT_EQ(game("PlayerScore"), Value(5000));
  EXPECT_EQ(game("GameStart"), Value(false)) << "even though the save held it set";
  EXPECT_TRUE(traced("LOADED"));
  // A score that neither the save nor the defaults hold, so a second load on re-entry would show
  // as 5000.
  setGame("PlayerScore", 10);
  engine().switchScene(76, {}, {});
  step(5);
  EXPECT_EQ(game("PlayerScore"), Value(10)) << "entering again loads nothing";
}

// The save is there all the same, so it is the flag alone that decides.
TEST_F(Loader, WithoutTheFlagNothingIsLoaded) {
  startTitle(false);
  step(5);
  EXPECT_EQ(game("PlayerScore"), Value(0));
  EXPECT_FALSE(traced("LOADED"));
}

// One mission with Scene Logic and the DEBUGGER behaviour, with each key bound under the name of
// its own character.
class DebugKeys : public MissionTest {
 protected:
  void startDebug(bool debug) {
    setDefault("Debug", debug);
    setDefault("WeaponUnlock", 1);
    setDefault("LevelUnlock", 5);
    setDefault("CompleteLevel", false);
    setDefault("PlayerScore", 1200);
    for (auto [control, code] : std::vector<std::pair<std::string, int>>{{"1", 49},
                                                                         {"2", 50},
                                                                         {"3", 51},
                                                                         {"4", 52},
                                                                         {"6", 54},
                                                                         {"7", 55},
                                                                         {"8", 56},
                                                                         {"9", 57},
                                                                         {"+", 187},
                                                                         {"-", 189}})
      bind(control, code);
    // Scene Logic goes first in the init order. It is the script that turns SceneName from the
    // default "00" into the mission's name.
    SceneData& d = mission(
        39, "01",
        {scriptUse("Design_710_710_SceneLogic", "Scene Logic"), scriptUse("Design_755_755_DEBUGGER", "DEBUGGER")});
    place(d, 1, kHero, 40, 200);
    start(39);
  }
};

TEST_F(DebugKeys, StartTracesTheSceneAndScoreAndUnlocksTheWeapons) {
  startDebug(true);
  // The default was 1, so the 8 comes from the start itself, before any key.
  EXPECT_EQ(game("WeaponUnlock"), Value(8));
  EXPECT_TRUE(traced("SCENE NAME: 01"));
  EXPECT_TRUE(traced("PLAYER SCORE:   1200"));
}

TEST_F(DebugKeys, EachKeyDoesItsOwnThing) {
  struct Case {
    const char* key;
    // The weapon is set before each tap, so the cases do not depend on one another. The rows for
    // "+" and "-" show the wrap at both ends: 8 goes up to 1, and 1 goes down to 8.
    int weaponBefore;
    int weapon, levelUnlock, scene;  // -1: no switch
  };
  // A reload switches to the mission itself.
  const Case cases[] = {
      {"+", 3, 4, 5, 39},  {"+", 8, 1, 5, 39},  {"-", 1, 8, 5, 39},  {"-", 5, 4, 5, 39},
      {"1", 1, 1, 4, 39},  {"2", 1, 1, 6, 39},  {"3", 1, 1, 5, 139}, {"4", 1, 1, 5, 39},
      {"7", 1, 1, 30, -1}, {"8", 1, 1, 5, 124}, {"6", 1, 1, 5, -1},
  };
  startDebug(true);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + std::string(" on weapon ") + std::to_string(c.weaponBefore));
    // Back in the mission, settled, each time.
    stepUntil([&] { return !engine().isTransitioning(); });
    // A switch asked for during a fade is ignored, which is why the wait above has to come first.
    engine().switchScene(39, {}, {});
    ASSERT_GE(stepInto(39), 0);
    setGame("WeaponArmed", c.weaponBefore);
    setGame("LevelUnlock", 5);
    // The log keeps growing over all cases, so only an entry added after this point belongs to the
    // key.
    size_t before = switches().size();
    tap(c.key);
    EXPECT_EQ(game("WeaponArmed"), Value(c.weapon));
    EXPECT_EQ(game("LevelUnlock"), Value(c.levelUnlock));
    // Read straight after the tap, so the key's switch has to happen at once, without a fade
    // before it.
    EXPECT_EQ(switches().size() > before ? switches().back().to : -1, c.scene);
  }
}

TEST_F(DebugKeys, NineWinsTheMission) {
  startDebug(true);
  tap("9");
  EXPECT_EQ(game("CompleteLevel"), Value(true));
  // The flag alone is not enough: the mission must also arrive at the tally.
  EXPECT_GE(stepInto(kTally), 0);
}

TEST_F(DebugKeys, SixReportsWhereTheGameStands) {
  startDebug(true);
  tap("6");
  EXPECT_TRUE(traced("LEVEL UNLOCK: 5"));
  // No space after the colon here, unlike the trace at the start, which has one.
  EXPECT_TRUE(traced("SCENE NAME:01"));
  EXPECT_TRUE(traced("WEAPON ARMED:1"));
}

// Debug is read when the mission starts, so setting it afterwards wakes no key. Weapon 1 and level
// 5 are the defaults, left untouched.
TEST_F(DebugKeys, WithoutDebugAtTheStartNoKeyWorksEvenIfItIsSetLater) {
  startDebug(false);
  setGame("Debug", true);
  for (const char* key : {"9", "+", "7", "3"}) tap(key);
  EXPECT_EQ(game("CompleteLevel"), Value(false));
  EXPECT_EQ(game("WeaponArmed"), Value(1));
  EXPECT_EQ(game("LevelUnlock"), Value(5));
  EXPECT_TRUE(switches().empty());
}

}  // namespace
}  // namespace dx::testing
