// The tally after a won mission (its score, its rows, REPLAY and CONTINUE by mouse and pad)
// and the reward screen (the career sums, the reward table, the way on).
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/script/actor.h"
#include "scripts/flow/SceneEvents_120.h"
#include "scripts/flow/SceneEvents_75.h"
#include "support/packs/flow_pack.h"

namespace dx::testing::flow {
namespace {

constexpr int kTally = 75, kUnlock = 120, kLoading = 140, kSwitcher = 157, kEndAll = 133;
constexpr double kReplayX = 120, kContinueX = 360, kButtonsY = 262;

bool has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

// Call it before the tally is entered, which works out the score from these values on entry.
// TotalDeaths starts at 3, so a test can see the lost lives being added.
void wonMission(FlowWorld& w, bool easy, double kills, double ammunition, double timer, double lives) {
  w.set("DifficultyEasy", easy);
  w.set("EnemyKill", kills);
  w.set("Ammunition", ammunition);
  w.set("Timer", timer);
  w.set("LivesLost", lives);
  w.set("SceneName", "04");
  w.set("TotalDeaths", 3);
}

TEST(TallyScore, CountsKillsRoundsSecondsAndTheGoalLessTheLivesLost) {
  struct Case {
    bool easy;
    double kills, ammunition, timer, lives, score;
  } cases[] = {{true, 12, 230, 95, 2, 2825},
               {false, 12, 230, 95, 2, 8325},
               {true, 0, 0, 0, 0, 1500},
               {false, 0, 0, 0, 0, 3000},
               {true, 0, 0, 0, 20, -500}};
  // The first easy case is 12 kills * 100 + 230 rounds + 95 seconds + 1500 for the goal - 2 lives
  // * 100 = 2825. On hard the goal alone is worth 3000. The last case, 1500 - 20 * 100 = -500,
  // shows that the score may go below zero.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_EQ(SceneEvents_75::missionScore(c.easy, c.kills, c.ammunition, c.timer, c.lives), c.score);
  }
  FlowWorld w;
  wonMission(w, true, 12, 230, 95, 2);
  w.enter(kTally);
  EXPECT_EQ(w.game("SceneScore"), Value(2825));
  const auto texts = w.drawnTexts();
  for (const char* t : {"SCORE", "2825", "+1500", "1:35        +1x", "12     +100x", "230        +1x", "2     -100x",
                        "REPLAY", "CONTINUE"})
    EXPECT_TRUE(has(texts, t)) << t;
}

TEST(TallyScore, AMissingDifficultyCountsAsHardAndTheClockShowsTwoDigitSeconds) {
  EXPECT_EQ(SceneEvents_75::paddedSeconds(5), "05");
  EXPECT_EQ(SceneEvents_75::paddedSeconds(42), "42");
  for (double timer : {65.0, 600.0}) {
    SCOPED_TRACE(timer);
    FlowWorld w;
    w.set("Timer", timer);
    w.enter(kTally);
    // The difficulty is left unset, and the hard goal of 3000 applies; with nothing else counted,
    // the timer is the only addition.
    EXPECT_EQ(w.game("SceneScore"), Value(3000 + timer));
    const auto texts = w.drawnTexts();
    EXPECT_TRUE(has(texts, timer == 65 ? "1:05        +1x" : "10:00        +1x"));
    EXPECT_TRUE(has(texts, "+3000"));
  }
}

TEST(TallyContinue, NamesTheNextMissionSavesAndGoesOnToTheRewards) {
  const std::pair<Value, Value> cases[] = {{"01", "02"}, {"08", "09"}, {"09", 10}, {"29", 30}, {"30", 31}};
  for (const auto& [from, to] : cases) {
    SCOPED_TRACE(toText(from));
    FlowWorld w;
    wonMission(w, true, 1, 2, 3, 2);
    w.set("SceneName", from);
    w.enter(kTally);
    w.run(210);
    w.click(kContinueX, kButtonsY);
    EXPECT_EQ(w.game("SceneName"), to);
    // The 3 deaths so far plus the 2 lives lost. The reward screen adds LivesLost to TotalDeaths
    // too, so it has to be 0 by then or these lives would count twice.
    EXPECT_EQ(w.game("TotalDeaths"), Value(5));
    EXPECT_EQ(w.game("LivesLost"), Value(0));
    EXPECT_EQ(w.game("CompleteLevel"), Value(true));
    EXPECT_TRUE(w.saved());
    EXPECT_EQ(w.switchedTo(), std::vector<int>{kUnlock});
  }
}

TEST(TallyReplay, ByMouseWaitsAndLocksContinueByPadGoesAtOnceAndNeitherSaves) {
  FlowWorld mouse;
  wonMission(mouse, false, 4, 10, 20, 1);
  mouse.enter(kTally);
  mouse.run(210);
  mouse.click(kReplayX, kButtonsY);
  // Falls within REPLAY's wait. Were CONTINUE still open, the name would move to "05" and the
  // progress would be saved.
  mouse.click(kContinueX, kButtonsY);
  EXPECT_EQ(mouse.game("SceneName"), Value("04")) << "CONTINUE in REPLAY's wait does nothing";
  EXPECT_EQ(mouse.game("EnemyKill"), Value(0));
  EXPECT_EQ(mouse.game("LivesLost"), Value(0));
  EXPECT_EQ(mouse.game("SceneScore"), Value(0));
  EXPECT_TRUE(mouse.game("EnemyList").list().empty());
  EXPECT_TRUE(mouse.switches().empty());
  mouse.run(200);
  EXPECT_EQ(mouse.switchedTo(), std::vector<int>{kLoading});
  EXPECT_FALSE(mouse.saved());

  FlowWorld pad;
  wonMission(pad, false, 4, 10, 20, 1);
  pad.set("Gamepad", true);
  pad.enter(kTally);
  pad.run(210);
  ActorRef replay = pad.behaviour<SceneEvents_75>("SceneEvents_75")._PlayAgain;
  ActorRef next = pad.behaviour<SceneEvents_75>("SceneEvents_75")._Continue;
  // Animation "3" at full alpha marks the chosen button, "1" at half alpha the other. CONTINUE is
  // chosen on entry, so a player who wants REPLAY has to move left first.
  EXPECT_EQ(next->getAnimation(), "3");
  EXPECT_EQ(replay->getAlpha(), 0.5);
  pad.pad("0, left hat");
  EXPECT_EQ(replay->getAnimation(), "3");
  EXPECT_EQ(replay->getAlpha(), 1);
  EXPECT_EQ(next->getAnimation(), "1");
  EXPECT_EQ(next->getAlpha(), 0.5);
  pad.pad("0, 7");
  EXPECT_EQ(pad.switchedTo(), std::vector<int>{kLoading});
  EXPECT_FALSE(pad.saved());
}

TEST(TallyPad, StaysInertWithoutThePadAndClicksBesideTheButtonsDoNothing) {
  FlowWorld w;
  w.set("Gamepad", false);
  w.enter(kTally);
  w.run(210);
  w.pad("0, 7");
  w.pad("0, 8");
  // Halfway between the two buttons, then level with CONTINUE's x but off its row; the 300 ms
  // after them outlast REPLAY's wait, so a delayed switch would show.
  w.click(240, kButtonsY);
  w.click(kContinueX, 100);
  w.run(300);
  EXPECT_TRUE(w.switches().empty());
  ActorRef next = w.behaviour<SceneEvents_75>("SceneEvents_75")._Continue;
  EXPECT_EQ(next->getAlpha(), 1);
}

// --- The rewards -----------------------------------------------------------------------

struct RewardCase {
  // The mission to be played next: the tally has moved the name on before this screen opens.
  Value sceneName;
  double weaponUnlock;
  bool mobile;
  // The icon's animation. For a weapon it is one below the number unlocked, as "7" for weapon 8.
  const char* look;
  const char* text;
  // Now is read right after entry and After at 510 ms, because the rows differ in when they pay:
  // "03" has its 10 bullets at once (20 to 30), "09" gets its 20 only later (20 to 40).
  double weaponAfter, ammunitionNow, ammunitionAfter, grenadesNow, grenadesAfter;
};

// A row that offers a weapon can fall back on supplies when the weapon is already owned or the
// device is mobile: mission 28 unlocks weapon 8 from 7, but gives 10 grenades at 8, or at 7 on
// mobile.
TEST(Rewards, EachRowGrantsItsWeaponOrItsSuppliesAtItsTime) {
  const RewardCase cases[] = {
      {"02", 1, false, "1", "UNLOCK: W33 Pistol", 2, 20, 20, 5, 5},
      {"02", 2, false, "Grenades", "UNLOCK: 5 Grenades", 2, 20, 20, 5, 10},
      {"03", 1, false, "Ammo", "UNLOCK: 10 Bullets", 1, 30, 30, 5, 5},
      {"09", 4, false, "Ammo", "UNLOCK: 20 Bullets", 4, 20, 40, 5, 5},
      {12, 5, false, "Ammo", "UNLOCK: 20 Bullets", 5, 40, 40, 5, 5},
      {28, 7, false, "7", "UNLOCK: HM49 Machinegun", 8, 20, 20, 5, 5},
      {28, 8, false, "Grenades", "UNLOCK: 10 Grenades", 8, 20, 20, 15, 15},
      {28, 7, true, "Grenades", "UNLOCK: 10 Grenades", 7, 20, 20, 15, 15},
      {"31", 8, false, "Ammo", "UNLOCK: 100 Bullets", 8, 120, 120, 5, 5},
  };
  for (const RewardCase& c : cases) {
    SCOPED_TRACE(toText(c.sceneName) + " weapon " + std::to_string(c.weaponUnlock) + (c.mobile ? " touch" : ""));
    FlowWorld w;
    w.set("SceneName", c.sceneName);
    w.set("WeaponUnlock", c.weaponUnlock);
    w.set("IsMobile", c.mobile);
    w.set("Ammunition", 20);
    w.set("Grenades", 5);
    w.set("DidUnlockWeapon", false);
    w.enter(kUnlock);
    auto& screen = w.behaviour<SceneEvents_120>("SceneEvents_120");
    EXPECT_EQ(screen._Icon.get()->getAnimation(), c.look);
    EXPECT_EQ(w.game("Ammunition"), Value(c.ammunitionNow));
    EXPECT_EQ(w.game("Grenades"), Value(c.grenadesNow));
    const auto texts = w.drawnTexts();
    EXPECT_TRUE(has(texts, "BONUS"));
    EXPECT_TRUE(has(texts, c.text));
    w.run(510);
    EXPECT_EQ(w.game("WeaponUnlock"), Value(c.weaponAfter));
    EXPECT_EQ(w.game("DidUnlockWeapon"), Value(c.weaponAfter != c.weaponUnlock));
    EXPECT_EQ(w.game("Ammunition"), Value(c.ammunitionAfter));
    EXPECT_EQ(w.game("Grenades"), Value(c.grenadesAfter));
  }
}

TEST(Rewards, AddTheMissionToTheCareerOnceAndOpenTheNextMission) {
  struct Case {
    Value sceneName;
    // The level only rises and stops at 31: mission 10 lifts 9 to 10, "04" leaves 10 alone, the
    // tutorial changes nothing, and 32 ends at 31.
    double levelBefore, levelAfter;
  } cases[] = {{10, 9, 10}, {"04", 10, 10}, {"Tutorial", 4, 4}, {32, 20, 31}};
  for (const Case& c : cases) {
    SCOPED_TRACE(toText(c.sceneName));
    FlowWorld w;
    w.set("SceneName", c.sceneName);
    w.set("LevelUnlock", c.levelBefore);
    w.set("SceneScore", 2825);
    w.set("PlayerScore", 1000);
    w.set("EnemyKill", 9);
    w.set("EnemyCount", 12);
    w.set("TotalKills", 1);
    w.set("TotalMisses", 1);
    w.set("LivesLost", 2);
    w.set("TotalDeaths", 1);
    w.enter(kUnlock);
    // Of these cases mission 32 alone pays extra: 1000 + 2825 + 50000 = 53825.
    const double bonus = toText(c.sceneName) == "32" ? 50000 : 0;
    EXPECT_EQ(w.game("PlayerScore"), Value(3825 + bonus));
    EXPECT_EQ(w.game("TotalKills"), Value(10));
    EXPECT_EQ(w.game("TotalMisses"), Value(4));
    EXPECT_EQ(w.game("TotalDeaths"), Value(3));
    EXPECT_EQ(w.game("EnemyKill"), Value(0));
    EXPECT_EQ(w.game("SceneScore"), Value(0)) << "spent, so the next visit cannot count it again";
    EXPECT_EQ(w.game("LevelUnlock"), Value(c.levelAfter));
    if (bonus) {
      EXPECT_TRUE(w.traced("PLAYER SCORE: 53825"));
      EXPECT_TRUE(has(w.drawnTexts(), "BONUS:  50,000 points!"));
    }
  }
}

TEST(Rewards, MoreEnemiesKilledThanCountedNeverLowerTheMisses) {
  FlowWorld w;
  w.set("SceneName", "05");
  w.set("EnemyCount", 3);
  w.set("EnemyKill", 7);
  w.set("TotalMisses", 10);
  w.enter(kUnlock);
  // 3 counted less 7 killed is -4, which would take 10 down to 6; the difference counts as nothing
  // instead.
  EXPECT_EQ(w.game("TotalMisses"), Value(10));
}

TEST(Rewards, LeaveAfterTwoSecondsForTheRoutingOrAfterTheFinalMissionForTheVictory) {
  // The type decides at 31. After mission "30" the tally writes the number 31, with the final
  // mission still to play, so that goes to the routing; the text "31" is followed by itself and
  // means the campaign is won.
  const std::pair<Value, int> cases[] = {{"05", kSwitcher}, {31, kSwitcher}, {"31", kEndAll}, {"Tutorial", kSwitcher}};
  for (const auto& [name, next] : cases) {
    SCOPED_TRACE(toText(name) + (name.isText() ? " (text)" : " (number)"));
    FlowWorld w;
    w.set("SceneName", name);
    w.set("PlaySFX", true);
    w.enter(kUnlock);
    w.run(210);
    EXPECT_EQ(w.played(), std::vector<int>{1240});
    w.run(1780);
    EXPECT_TRUE(w.switches().empty());
    EXPECT_FALSE(w.saved()) << "the rewards save nothing";
    w.run(20);
    EXPECT_EQ(w.switchedTo(), std::vector<int>{next});
    EXPECT_EQ(w.game("CentralStationReferrer"), Value("UNLOCK"));
  }
  // The sound heard above depends on PlaySFX; 300 ms is well past the 210 ms by which it has been
  // played there.
  FlowWorld quiet;
  quiet.set("PlaySFX", false);
  quiet.enter(kUnlock);
  quiet.run(300);
  EXPECT_TRUE(quiet.played().empty());
}

}  // namespace
}  // namespace dx::testing::flow
