// The chapter screens, the victory screen and the credits; the story intro and the
// tutorial result.
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/media/drawn_text.h"
#include "platform/script/actor.h"
#include "scripts/flow/SceneEvents_128.h"
#include "scripts/flow/SceneEvents_148.h"
#include "support/packs/flow_pack.h"

namespace dx::testing::flow {
namespace {

constexpr int kLoading = 140, kEndAll = 133, kCredits = 137, kPreMain = 126, kStory = 128;
constexpr int kPostTutorial = 148, kPreOps = 124, kPreTutorial = 151;
constexpr double kButtonX = 80, kButtonY = 215;

bool has(const std::vector<std::string>& texts, const std::string& t) {
  return std::find(texts.begin(), texts.end(), t) != texts.end();
}

TEST(ChapterScreens, EachGrantsItsPointsOnEntryAndOnConfirmationMovesTheChapterFlag) {
  struct Case {
    int scene;
    double bonus;
    const char* cleared;  // set false on confirmation, or none
    const char* own;
    const char* line;
    const char* label;
  } cases[] = {
      {129, 0, nullptr, "Map00", "North, and East sides of town.", "PLAY"},
      {130, 10000, "Map00", "Map05", "You cleared the South side of town !", "NEXT"},
      {131, 10000, "Map05", "Map10", "You cleared the West side of town! ", "NEXT"},
      {132, 10000, "Map10", "Map20", "You cleared the North side of town!", "NEXT"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene);
    FlowWorld w;
    w.set("PlayerScore", 500);
    // All four flags start true, so a false one afterwards can only come from the confirmation.
    // Scene 129 has no earlier chapter to clear and starts with its own flag false instead, which
    // makes the later true its doing.
    for (const char* flag : {"Map00", "Map05", "Map10", "Map20"}) w.set(flag, true);
    if (!c.cleared) w.set("Map00", false);
    w.enter(c.scene);
    EXPECT_EQ(w.game("PlayerScore"), Value(500 + c.bonus));
    const auto texts = w.drawnTexts();
    EXPECT_TRUE(has(texts, c.line));
    EXPECT_TRUE(has(texts, c.label));
    w.click(kButtonX, 100);
    EXPECT_TRUE(w.switches().empty()) << "a click beside the button";
    w.click(kButtonX, kButtonY);
    // The second click lands after the switch has been asked for; the exact one-element list and
    // the unchanged score below show that it neither switches nor pays again.
    w.click(kButtonX, kButtonY);
    EXPECT_EQ(w.switchedTo(), std::vector<int>{kLoading});
    if (c.cleared) {
      EXPECT_EQ(w.game(c.cleared), Value(false));
    }
    EXPECT_EQ(w.game(c.own), Value(true));
    EXPECT_EQ(w.game("PlayerScore"), Value(500 + c.bonus)) << "once per visit";
  }
}

TEST(ChapterScreens, ThePadConfirmsOnlyWhenItWasInUseOnEntry) {
  for (bool padOnEntry : {false, true}) {
    SCOPED_TRACE(padOnEntry);
    FlowWorld w;
    w.set("Gamepad", padOnEntry);
    w.set("Map05", false);
    w.enter(130);
    w.pad("0, 6");
    w.pad("0, up hat");
    EXPECT_TRUE(w.switches().empty());
    w.pad("0, 8");
    EXPECT_EQ(w.switches().size(), padOnEntry ? 1u : 0u);
    // Map05 starts false here, so padOnEntry is also the flag's expected value: true after a
    // confirmation, still false where the pad was ignored.
    EXPECT_EQ(w.game("Map05"), Value(padOnEntry));
  }
}

TEST(Victory, StartsTheCampaignAgainSavesAndLeadsToTheCreditsByMouseOrPad) {
  struct Case {
    bool byPad, mobile;
    double fadeSteps, titleY;
  } cases[] = {{false, false, 50, 25}, {true, true, 10, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.byPad ? "pad" : "mouse");
    FlowWorld w;
    w.set("SceneName", "31");
    w.set("PlayerScore", 7);
    w.set("Map20", true);
    w.set("IsMobile", c.mobile);
    // True for the mouse case as well, so a click has to work while the pad is in use.
    w.set("Gamepad", true);
    w.enter(kEndAll);
    EXPECT_EQ(w.game("SceneName"), Value("00"));
    EXPECT_EQ(w.game("PlayerScore"), Value(7));
    EXPECT_TRUE(w.saved()) << "the final rewards outlive the title menu's load";
    w.draw();
    // Stays false when the title is absent and when it stands at another height, so one check
    // covers both.
    bool titled = false;
    for (const DrawnText& t : w.texts())
      if (t.text == "CONGRATULATIONS") titled = t.y == c.titleY;
    EXPECT_TRUE(titled);
    if (c.byPad)
      w.pad("0, 7");
    else
      w.click(kButtonX - 5, kButtonY);
    ASSERT_EQ(w.switchedTo(), std::vector<int>{kCredits});
    EXPECT_EQ(w.game("Map20"), Value(false));
    // The cross-fade's length shows as the steps before a switch is taken again.
    const int steps = w.stepUntil([&] { return !w.engine().isTransitioning(); }, 100);
    // The mouse case is not mobile and fades for about 50 steps, the mobile pad case for about 10;
    // two steps of slack cannot confuse them.
    EXPECT_NEAR(steps, c.fadeSteps, 2);
  }
}

TEST(Credits, RollForAFixedTimeWhateverThePlayerPressesThenGoToTheTitleMenu) {
  FlowWorld w;
  w.set("MapOver", true);
  w.enter(kCredits);
  w.step();
  EXPECT_EQ(w.game("MapOver"), Value(false));
  const auto texts = w.drawnTexts();
  EXPECT_TRUE(has(texts, "FIRST") && has(texts, "2026") && has(texts, "LAST"));
  w.key(32, true);
  w.click(240, 160);
  w.pad("0, 7");
  w.run(129000);
  EXPECT_TRUE(w.switches().empty());
  const double pen = asNumber(w.behaviour("End Credits").findAttribute("Pen Position")->toValue());
  EXPECT_NEAR(pen, -650, 5);
  w.run(2900);  // 131.95 s with the steps of the presses
  EXPECT_TRUE(w.switches().empty());
  // With the 131.95 s before it this brackets the end: no switch by then, one by 132.05 s.
  w.run(100);
  EXPECT_EQ(w.switchedTo(), std::vector<int>{kPreMain});
}

TEST(Story, RunsItsPicturesAndTitleCardThenEntersTheTutorialThroughLoading) {
  FlowWorld w;
  // Each of the three starts away from the value the intro gives it (1, 1 and 0), so the reset at
  // the second cue is visible.
  w.set("WeaponArmed", 5);
  w.set("Checkpoint", 3);
  w.set("TutorialIndex", 7);
  w.enter(kStory);
  EXPECT_EQ(w.game("SceneName"), Value("Tutorial"));
  EXPECT_EQ(w.game("CentralStationReferrer"), Value("Story"));
  auto& story = w.behaviour<SceneEvents_128>("SceneEvents_128");
  // The runs add up from entry to 6.31, 36.31, 37.82 and 38.83 s, so changing one shifts every
  // later check.
  w.run(6310);
  EXPECT_TRUE(story._Clock2);
  EXPECT_TRUE(story._Scene1.get()->isRecycled()) << "picture 1 goes as picture 2 shows";
  w.run(30000);  // 36.3 s
  EXPECT_TRUE(story._Clock7);
  EXPECT_FALSE(story._Clock8);
  w.run(1510);  // 37.8 s: "TUTORIAL" starts at y 300
  EXPECT_TRUE(story._cue1);
  w.draw();
  for (const DrawnText& t : w.texts())
    if (t.text == "TUTORIAL") {
      EXPECT_NEAR(t.y, 300, 1);
    }
  w.run(1010);  // 38.8 s
  EXPECT_TRUE(story._cue2);
  EXPECT_EQ(w.game("WeaponArmed"), Value(1));
  EXPECT_EQ(w.game("Checkpoint"), Value(1));
  EXPECT_EQ(w.game("TutorialIndex"), Value(0));
  EXPECT_TRUE(w.game("EnemyList").list().empty());
  // 38.83 s plus 6.8 s is 45.63 s, still without a switch; 60 ms later it has come, which pins the
  // intro's whole length.
  w.run(6800);
  EXPECT_TRUE(w.switches().empty());
  w.run(60);
  EXPECT_EQ(w.switchedTo(), std::vector<int>{kLoading});
}

TEST(Story, ASkipFreezesTheIntroAndTouchesNothingMore) {
  FlowWorld w;
  w.set("WeaponArmed", 5);
  w.enter(kStory);
  auto& story = w.behaviour<SceneEvents_128>("SceneEvents_128");
  w.run(20000);
  w.engine().shoutToScene("_customEvent_SkipScene", {});
  // Reaches 50 s, past both the reset at 38.8 s and the switch at about 45.7 s of an intro left to
  // run, so the unchanged weapon and the empty switch list prove that it stopped.
  w.run(30000);
  EXPECT_TRUE(story._Skip);
  EXPECT_FALSE(story._Clock6);
  EXPECT_FALSE(story._Clock8);
  EXPECT_EQ(w.game("WeaponArmed"), Value(5));
  EXPECT_TRUE(w.switches().empty()) << "the skip button leaves, not the intro";
}

TEST(TutorialResult, PraisesAFinishedTutorialAndTauntsALeftOne) {
  // Zero still counts as finished. An empty value and the text "100" do not: the score has to be a
  // number.
  const std::pair<Value, bool> cases[] = {{100, true}, {0, true}, {-100, false}, {Value(), false}, {"100", false}};
  for (const auto& [score, winner] : cases) {
    SCOPED_TRACE(toText(score));
    // The seed varies the dice, and the expected pair is looked up with the dice the screen threw,
    // so the test holds whichever message comes up.
    for (uint64_t seed : {1, 2, 3, 4, 5}) {
      FlowWorld w;
      w.seed = seed;
      w.set("SceneScore", score);
      w.enter(kPostTutorial);
      auto& result = w.behaviour<SceneEvents_148>("SceneEvents_148");
      EXPECT_EQ(result._Winner.get(), winner);
      const auto& m = SceneEvents_148::messageFor(winner, static_cast<int>(result._Dice.get()));
      // Drawn with their quote codes shown as quotes.
      const auto texts = w.drawnTexts();
      EXPECT_TRUE(has(texts, drawnText(m.first)) && has(texts, drawnText(m.second)));
    }
  }
  // The loop takes its expectation from the same table as the screen, so these literals tie the
  // table itself down.
  EXPECT_STREQ(SceneEvents_148::messageFor(false, 3).second, "Try again if youre not too scared!");
  EXPECT_STREQ(SceneEvents_148::messageFor(false, 2).first, "Don~x2019t cry.") << "the script keeps the code";
}

TEST(TutorialResult, ReplayAndContinueLeadWhereTheirInputSays) {
  struct Case {
    bool pad, replay;
    int next;
    // REPLAY by mouse names the tutorial for the loading scene; by pad it goes to kPreTutorial and
    // leaves the name as it was.
    Value sceneName;
    // Of the four ways only CONTINUE by pad empties the enemy list; the others leave it filled.
    bool listEmptied;
  } cases[] = {{false, true, kLoading, "Tutorial", false},
               {true, true, kPreTutorial, "Elsewhere", false},
               {false, false, kPreOps, "00", false},
               {true, false, kPreOps, "00", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.pad ? "pad " : "mouse ") + (c.replay ? "REPLAY" : "CONTINUE"));
    FlowWorld w;
    w.set("SceneName", "Elsewhere");
    w.set("SceneScore", 100);
    w.set("TutorialIndex", 14);
    w.set("Gamepad", c.pad);
    w.enter(kPostTutorial);
    w.run(210);
    if (c.pad) {
      // Moves the choice to REPLAY; without it the confirming press below takes CONTINUE.
      if (c.replay) w.pad("0, 13");
      w.pad("0, 7");
    } else {
      w.click(c.replay ? 120 : 360, 262);
    }
    // The input starts a wait rather than a switch; the 200 ms that follow must finish it.
    EXPECT_TRUE(w.switches().empty());
    w.run(200);
    EXPECT_EQ(w.switchedTo(), std::vector<int>{c.next});
    EXPECT_EQ(w.game("SceneName"), c.sceneName);
    EXPECT_EQ(w.game("TutorialIndex"), Value(0));
    EXPECT_EQ(w.game("SceneScore"), Value(0));
    EXPECT_EQ(w.game("EnemyList").list().empty(), c.listEmptied);
    EXPECT_FALSE(w.saved());
  }
}

}  // namespace
}  // namespace dx::testing::flow
