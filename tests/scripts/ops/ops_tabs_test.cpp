// The hub's STATISTICS, CHARACTER, WEAPONS and CONTINUE tabs on the hub as the game ships it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/script/actor.h"
#include "scripts/ops/Design_792_792_OpsStats.h"
#include "support/packs/ops_pack.h"

namespace dx::testing {
namespace {

// Checks four tabs of the hub by what they draw, which animation their actors show and which game
// attributes they change. `drawn` searches the texts of the hub for an exact match, so a test
// calls `hub.draw()` first, and again after a change of tab. Some effects come with entering the
// hub, such as the rank and the mission's name, and others only when a tab opens, such as arming a
// weapon. Tests therefore check some values before they choose any tab.
bool drawn(const OpsHub& hub, const std::string& text) {
  const auto texts = hub.texts();
  return std::any_of(texts.begin(), texts.end(), [&](const DrawnText& t) { return t.text == text; });
}

// A bound belongs to the rank below it: 100000 is still rank 1 and 100000.5 is already rank 2. The
// fraction shows that no score falls between two ranks.
TEST(OpsStatistics, TheRankTableGivesEachUpperBoundToTheLowerRank) {
  struct Case {
    double score;
    int rank;
    const char* name;
  };
  const std::vector<Case> cases = {{0, 1, "NOOB"},         {100000, 1, "NOOB"},     {100000.5, 2, "RECRUIT"},
                                   {100001, 2, "RECRUIT"}, {1000000, 2, "RECRUIT"}, {1000001, 3, "SOLDIER"},
                                   {1e8, 4, "WARRIOR"},    {1e9, 5, "EXPERT"},      {1e10, 6, "MASTER"},
                                   {1e10 + 1, 7, "DEATH"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.score);
    EXPECT_EQ(Design_792_792_OpsStats::rankForScore(c.score), c.rank);
    EXPECT_STREQ(Design_792_792_OpsStats::rankName(c.rank), c.name);
  }
}

TEST(OpsStatistics, EnteringTheHubRanksThePlayerAndTheTabShowsTheRankAndTotals) {
  // 2000000 lies above 1000000 and below 1e8, so entry must replace the stored rank 1 with 3.
  OpsHub hub({{"PlayerScore", 2000000}, {"PlayerRank", 1}, {"PlayerName", "ACE"}, {"TotalKills", 42}});
  hub.open();
  EXPECT_EQ(hub.game("PlayerRank"), Value(3));
  hub.draw();
  for (const char* text : {"ACE", "RANK", "SOLDIER", "SCORE", "2000000", "ENEMIES KILLED", "42", "VEST X", "HIT X"})
    EXPECT_TRUE(drawn(hub, text)) << text;
  hub.chooseTab(2);
  // The first drawing still holds the rank, so the hub has to draw again before its absence means
  // anything.
  hub.draw();
  EXPECT_FALSE(drawn(hub, "SOLDIER"));
  EXPECT_DOUBLE_EQ(hub.actorOf("OpsStats", "_HitIcon")->getX(), -1000);
}

TEST(OpsStatistics, AScoreThatIsNoNumberKeepsTheStoredRank) {
  // An empty `Value` cannot be ranked, so the stored 4 stays and is shown as WARRIOR.
  OpsHub hub({{"PlayerScore", Value()}, {"PlayerRank", 4}});
  hub.open();
  EXPECT_EQ(hub.game("PlayerRank"), Value(4));
  hub.draw();
  EXPECT_TRUE(drawn(hub, "WARRIOR"));
}

TEST(OpsStatistics, APurchaseShownByTheStoreSwitchesTheUpgradeIconAtOnce) {
  OpsHub hub;
  hub.open();
  EXPECT_EQ(hub.actorOf("OpsStats", "_HitIcon")->getAnimation(), "HitOff");
  hub.setGame("HitX", true);
  // The test sends the store's event itself. "HitX" must be set before it, because the icon is
  // brought up to date by the event and not by the change of the attribute.
  hub.engine().shoutToScene("_customEvent_BUYSTUFF", {});
  EXPECT_EQ(hub.actorOf("OpsStats", "_HitIcon")->getAnimation(), "HitOn");
  // The event names no purchase, so the other icon shows that each follows its own attribute.
  EXPECT_EQ(hub.actorOf("OpsStats", "_ShieldIcon")->getAnimation(), "VestOff");
}

constexpr int kWeapons = 3;

TEST(OpsWeapons, TheButtonsStepRoundTheEightShowingLockedOnesInTheirLockedLook) {
  OpsHub hub({{"WeaponUnlock", 3}, {"WeaponArmed", 3}, {"PlaySFX", true}});
  hub.open();
  hub.chooseTab(kWeapons);
  hub.step(20);
  ActorRef next = hub.actorOf("OpsWeapons", "_WeaponButtonNext");
  ActorRef picture = hub.actorOf("OpsWeapons", "_WeaponList");
  EXPECT_EQ(picture->getAnimation(), "3");
  hub.click(next);
  hub.click(next);  // within 200 ms of the first: ignored
  EXPECT_EQ(hub.number("OpsWeapons", "_WeaponSelector"), 4);
  // Only three weapons are unlocked, so the fourth shows its number with an "L" added.
  EXPECT_EQ(picture->getAnimation(), "4L");
  EXPECT_EQ(hub.game("WeaponArmed"), Value(3)) << "a selection arms nothing";
  for (int i = 0; i < 4; ++i) {
    // The buttons take no click within 200 ms of the last one, so each round waits 20 steps first.
    // Four rounds lead from 4 to 8, and one more click wraps to 1.
    hub.step(20);
    hub.click(next);
  }
  EXPECT_EQ(hub.number("OpsWeapons", "_WeaponSelector"), 8);
  hub.step(20);
  hub.click(next);
  EXPECT_EQ(hub.number("OpsWeapons", "_WeaponSelector"), 1);
  EXPECT_EQ(picture->getAnimation(), "1");
}

TEST(OpsWeapons, OnlyAnUnlockedWeaponIsArmedWhenTheWeaponsOrContinueTabOpens) {
  OpsHub hub({{"WeaponUnlock", 3}, {"WeaponArmed", 3}});
  hub.open();
  hub.chooseTab(kWeapons);
  hub.step(20);
  // Two clicks, each followed by the 200 ms pause, move the choice from 3 to 5, which is locked.
  for (int i = 0; i < 2; ++i) {
    hub.click(hub.actorOf("OpsWeapons", "_WeaponButtonNext"));
    hub.step(20);
  }
  EXPECT_EQ(hub.actorOf("OpsWeapons", "_WeaponList")->getAnimation(), "5L");
  hub.chooseTab(6);
  EXPECT_EQ(hub.game("WeaponArmed"), Value(3));
  EXPECT_EQ(hub.number("OpsWeapons", "_WeaponSelector"), 5) << "the weapons tab keeps its choice until reopened";
  hub.chooseTab(kWeapons);
  // Reopening the tab starts again from the armed weapon, so the locked choice of 5 is dropped.
  EXPECT_EQ(hub.number("OpsWeapons", "_WeaponSelector"), 3);
  EXPECT_EQ(hub.game("WeaponArmed"), Value(3));
}

TEST(OpsWeapons, TheTabStartsOnTheNewestWeaponOnceOneWasUnlockedAndNeverOnNoWeapon) {
  struct Case {
    Value didUnlock, unlocked, armed;
    double start;
  };
  // After an unlock the start is the newest weapon, 4, even with 2 armed. Otherwise it is the
  // armed one, and with no armed weapon it falls back to 1.
  for (const Case& c : {Case{true, 4, 2, 4}, Case{false, 4, 2, 2}, Case{false, 4, Value(), 1}}) {
    SCOPED_TRACE(c.start);
    OpsHub hub({{"DidUnlockWeapon", c.didUnlock}, {"WeaponUnlock", c.unlocked}, {"WeaponArmed", c.armed}});
    hub.open();
    EXPECT_EQ(hub.number("OpsWeapons", "_WeaponSelector"), c.start);
    // Opening the tab is what writes "WeaponArmed", so the missing value becomes 1 only here.
    hub.chooseTab(kWeapons);
    EXPECT_EQ(hub.game("WeaponArmed"), Value(c.start));
  }
}

TEST(OpsCharacter, TheLookButtonTogglesTheHeroAndTheNameButtonLeavesForTheNameEntry) {
  OpsHub hub({{"PlayerAvatar", 1}, {"PlayerName", "ACE"}});
  hub.open();
  hub.chooseTab(2);
  ActorRef look = hub.actorOf("OpsCharacter", "_ChangeAvatar");
  ActorRef avatar = hub.actorOf("OpsCharacter", "_Avatar");
  EXPECT_EQ(avatar->getAnimation(), "1");
  // The look has two values and the button swaps them, so the second click brings back 1.
  // Attribute and picture change with the click, without a step.
  hub.click(look);
  EXPECT_EQ(hub.game("PlayerAvatar"), Value(2));
  EXPECT_EQ(avatar->getAnimation(), "2");
  hub.click(look);
  EXPECT_EQ(hub.game("PlayerAvatar"), Value(1));
  hub.draw();
  EXPECT_TRUE(drawn(hub, "ACE"));
  hub.click(hub.actorOf("OpsCharacter", "_ChangeName"));
  hub.step(5);
  EXPECT_EQ(hub.lastSwitch(), ops::kNameEntry);
}

TEST(OpsCharacter, ThePadPicksTheFocusedButtonOnceThePadIsInUse) {
  OpsHub hub({{"PlayerAvatar", 2}, {"Gamepad", true}});
  hub.open();
  hub.chooseTab(2);
  // The name button is dim because the focus starts on the look button. The confirm below
  // therefore changes the hero from 2 to 1.
  EXPECT_DOUBLE_EQ(hub.actorOf("OpsCharacter", "_ChangeName")->getAlpha(), 0.5);
  hub.pad("0, 7");
  EXPECT_EQ(hub.game("PlayerAvatar"), Value(1));
  // Down moves the focus to the name button, so the next confirm, this time with "0, 8", leaves
  // the hub.
  hub.pad("0, 0");
  hub.pad("0, 8");
  hub.step(5);
  EXPECT_EQ(hub.lastSwitch(), ops::kNameEntry);
}

TEST(OpsContinue, EnteringTheHubNamesAMissionAndClearsTheBriefingFlagBeforeMissionOne) {
  struct Case {
    Value sceneName, expected;
    bool map00Cleared;
  };
  // Only "00" is replaced, by "01", and only then is "Map00" cleared. Any other name here, even
  // one that is no number, passes through and leaves the flag true.
  for (const Case& c : {Case{"00", "01", true}, Case{"05", "05", false}, Case{"Tutorial", "Tutorial", false}}) {
    SCOPED_TRACE(toText(c.sceneName));
    OpsHub hub({{"SceneName", c.sceneName}, {"Map00", true}});
    hub.open();
    EXPECT_EQ(hub.game("SceneName"), c.expected);
    EXPECT_EQ(hub.game("Map00"), Value(!c.map00Cleared));
  }
}

TEST(OpsContinue, ConfirmLeavesForTheRoutingSceneAsTheHub) {
  OpsHub hub({{"CompleteLevel", true}, {"SceneName", "04"}});
  hub.open();
  hub.chooseTab(6);
  hub.draw();
  EXPECT_TRUE(drawn(hub, "CONFIRM"));
  // The confirm also clears "CompleteLevel" and writes "OPS" as the referrer, so the routing scene
  // finds both already set.
  hub.click(hub.actorOf("OpsContinue", "_Continue"));
  hub.step(5);
  EXPECT_EQ(hub.lastSwitch(), ops::kSwitcher);
  EXPECT_EQ(hub.game("CentralStationReferrer"), Value("OPS"));
  EXPECT_EQ(hub.game("CompleteLevel"), Value(false));
}

}  // namespace
}  // namespace dx::testing
