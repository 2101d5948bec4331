// The prompt screens: each answer's stored value, the page it opens and where the screen
// goes after the save; the review prompt's second page and the pad focus of both prompts.
#include "menu_fixture.h"

namespace dx::testing {
namespace {

// Opens each prompt, answers it by click, by pad or by changing a script field, and follows the
// results: the value in the save slot, the page address recorded by the headless system and the
// scene entered next. The save is made with the answer, so it is read before leaveWithin measures
// the delay to the scene change in 10 ms steps. Delays count from the answer, so the lower bounds
// leave room for the steps a click has already used.
constexpr int kVoteScene = 154, kPreOps = 124, kMainMenu = 76;
constexpr int kReview = 156, kVotePrompt = 153, kCrash = 159, kSaveAndReturn = 155;

class PromptScreens : public MenuFixture {
 protected:
  void open(int scene, const std::map<std::string, Value>& attributes = {}) {
    enter(scene, attributes);
    wait(210);
  }
  // Waits until the scene changes, at most max ms; the ms it took.
  int leaveWithin(int max) {
    // The start is read on entry. If the scene has already changed by then, no further change is
    // seen and the result is -1.
    int start = scene();
    for (int ms = 0; ms <= max; ms += 10) {
      if (scene() != start) return ms;
      wait(10);
    }
    return -1;
  }
  void answerCrash(const char* field) {
    Script* s = sceneScript();
    AttributeBase* a = s->findAttribute(field);
    // Sets the field first and then announces the change with the new value, so handlers that
    // listen for it find the field already updated.
    a->assign(engine(), true);
    s->propertyChanged(a->field(), a->toValue());
  }
};

TEST_F(PromptScreens, ReviewYesThanksThenNextOpensTheReviewPage) {
  open(kReview, {{"canReview", true}});
  click(fieldActor("_YesButton"));
  std::vector<std::string> texts = captionTexts();
  // The two trailing spaces belong to the drawn text and must match.
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Thank you!  "), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "NEXT"), texts.end());
  // On the second page the Yes button is moved out of view, and the No button stays as NEXT. The
  // second click therefore goes to _NoButton.
  EXPECT_LT(fieldActor("_YesButton")->getX(), 0);
  EXPECT_EQ(fieldActor("_NoButton")->getY(), 195);
  click(fieldActor("_NoButton"));
  EXPECT_EQ(saved("canReview"), Value(false));
  ASSERT_EQ(urls().size(), 1u);
  EXPECT_NE(urls()[0].find("write-review"), std::string::npos);
  int ms = leaveWithin(1100);
  // The click has used 20 ms of the one second, so about 980 ms are left. A result of -1 would
  // fail here too.
  EXPECT_GE(ms, 950);
  EXPECT_EQ(scene(), kVoteScene);
}

TEST_F(PromptScreens, ReviewNoIsSorryAndNextOpensTheFeedbackPage) {
  open(kReview);
  click(fieldActor("_NoButton"));
  std::vector<std::string> texts = captionTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Sorry!"), texts.end());
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Please let us know what we can improve!"), texts.end());
  click(fieldActor("_NoButton"));
  ASSERT_EQ(urls().size(), 1u);
  EXPECT_NE(urls()[0].find("feedback"), std::string::npos);
}

TEST_F(PromptScreens, ReviewMarksItsFocusEvenWithoutAPad) {
  open(kReview);
  EXPECT_EQ(fieldActor("_YesButton")->getAlpha(), 1.0);
  EXPECT_EQ(fieldActor("_NoButton")->getAlpha(), 0.5);
  // The focus is shown, but the confirm press must leave the first page open.
  pad("0, 7");
  EXPECT_TRUE(field("_ShowButtons").boolean()) << "without a pad at entry the pad does nothing";
}

TEST_F(PromptScreens, ReviewByPadAnswersTheFocusedButtonThenNext) {
  open(kReview, {{"Gamepad", true}});
  pad("0, down hat");
  EXPECT_EQ(fieldActor("_NoButton")->getAlpha(), 1.0);
  pad("0, 7");
  EXPECT_FALSE(field("_LikeGame").boolean());
  // Moves the focus off the No button before the second confirm, which must still act as NEXT.
  pad("0, up hat");
  pad("0, 8");
  ASSERT_EQ(urls().size(), 1u);
  // The page follows the first answer, No, and not the button focused last.
  EXPECT_NE(urls()[0].find("feedback"), std::string::npos) << "NEXT whatever the focus";
}

TEST_F(PromptScreens, EachAnswerStoresSavesAndLeaves) {
  struct Case {
    const char* name;
    int prompt;
    const char* attribute;
    Value stored;
    int scene;
    // A delay of 0 gives a lower bound of -30, which also admits the -1 returned when the scene
    // changed during the click.
    int afterMs;
    const char* page;
  } cases[] = {
      {"vote", kVotePrompt, "CanVote", false, kVoteScene, 1000, "steamcommunity"},
      {"not now", kVotePrompt, "CanVote", true, kPreOps, 0, nullptr},
      {"crashes: yes", kCrash, "MobileCrashing", true, kVoteScene, 2000, nullptr},
      {"crashes: no", kCrash, "MobileCrashing", false, kPreOps, 200, nullptr},
      {"crashes: ask later", kCrash, "MobileCrashing", true, kPreOps, 200, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    restart();
    // The attribute starts as the opposite of what the answer should store, so a matching saved
    // value can only come from the answer. For "vote" it starts true and must end false.
    open(c.prompt, {{c.attribute, Value(!c.stored.boolean())}});
    std::string answer = c.name;
    if (answer == "vote") click(fieldActor("_Vote"));
    if (answer == "not now") click(fieldActor("_NotNow"));
    if (answer == "crashes: yes") answerCrash("_Yes");
    if (answer == "crashes: no") answerCrash("_No");
    if (answer == "crashes: ask later") answerCrash("_AskAgain");
    // Read before any wait: the save belongs to the answer, not to leaving the scene.
    EXPECT_EQ(saved(c.attribute), c.stored);
    int ms = leaveWithin(c.afterMs + 100);
    // The change must fall between 30 ms before and 100 ms after the stated delay, so 970 to 1100
    // for a delay of 1000.
    EXPECT_GE(ms, c.afterMs - 30);
    EXPECT_EQ(scene(), c.scene);
    if (c.page) {
      ASSERT_EQ(urls().size(), 1u);
      EXPECT_NE(urls()[0].find(c.page), std::string::npos);
    } else {
      EXPECT_TRUE(urls().empty());
    }
  }
}

TEST_F(PromptScreens, VoteFocusMovesSidewaysAndConfirmsTheFocusedButton) {
  open(kVotePrompt, {{"Gamepad", true}});
  EXPECT_EQ(fieldActor("_Vote")->getAlpha(), 1.0);
  EXPECT_EQ(fieldActor("_Vote")->getAnimation(), "3");
  // The Not Now button stands to the left, at x 80 against 320, so left moves the focus to it.
  pad("0, left hat");
  EXPECT_EQ(fieldActor("_NotNow")->getAlpha(), 1.0);
  EXPECT_EQ(fieldActor("_NotNow")->getAnimation(), "3");
  EXPECT_EQ(fieldActor("_Vote")->getAnimation(), "1");
  pad("0, 7");
  wait(20);
  EXPECT_EQ(scene(), kPreOps);
  EXPECT_EQ(saved("CanVote"), Value(true));
}

TEST_F(PromptScreens, VotePromptPlacesItsButtonsAndDrawsItsLines) {
  open(kVotePrompt);
  // getX is the left edge, so each expected value is a centre, 120 or 360, less 40.
  EXPECT_EQ(fieldActor("_NotNow")->getX(), 120 - 40);
  EXPECT_EQ(fieldActor("_Vote")->getX(), 360 - 40);
  EXPECT_EQ(fieldActor("_Vote")->getY(), 250);
  std::vector<std::string> texts = captionTexts();
  for (const char* line : {"WANT TO PLAY MORE?", "Play all 30 levels!", "Defeat the enemy!", "NOT NOW", "VOTE"})
    EXPECT_NE(std::find(texts.begin(), texts.end(), line), texts.end()) << line;
}

TEST_F(PromptScreens, VotePromptLoopsItsMusicWhileTheMusicSwitchIsOn) {
  open(kVotePrompt);
  const Sound* music = engine().mixer().soundOnChannel(0);
  // A silent channel gives null, so this must hold before the id is read.
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->id, 1227);
}

TEST_F(PromptScreens, CrashPromptShowsItsThreeButtonsAndUnpauses) {
  open(kCrash, {{"IsPaused", true}});
  EXPECT_EQ(attribute("IsPaused"), Value(false));
  EXPECT_EQ(fieldActor("_buttonYes")->getY(), 120);
  EXPECT_EQ(fieldActor("_buttonNo")->getY(), 160);
  EXPECT_EQ(fieldActor("_buttonAskAgain")->getY(), 200);
  EXPECT_NEAR(fieldActor("_BlueBkgd")->getScaleX(), 1.8, 1e-9);
  click(fieldActor("_buttonYes"));
  // Longer than the 2000 ms of the slowest crash answer, so an answer given by the click would
  // have left the scene.
  wait(2100);
  EXPECT_EQ(scene(), kCrash) << "a click alone answers nothing";
}

TEST_F(PromptScreens, SaveAndReturnSavesAndGoesBackToTheTitleAfterTwoSeconds) {
  // Enters without the settling wait of open, because the save is expected at entry and the two
  // seconds are counted from there.
  enter(kSaveAndReturn, {{"PlayerScore", 321}});
  EXPECT_EQ(saved("PlayerScore"), Value(321));
  int ms = leaveWithin(2100);
  EXPECT_GE(ms, 1950);
  EXPECT_EQ(scene(), kMainMenu);
}

TEST_F(PromptScreens, TheVoteSceneLeadsBackToTheHubByClickOrPadStart) {
  for (bool byPad : {false, true}) {
    SCOPED_TRACE(byPad ? "pad" : "click");
    restart();
    enter(kVoteScene);
    wait(250);  // the button takes its place
    // The button belongs to the "Skip Button" behaviour, and field reads only the first scene
    // script, so it is looked up by behaviour name.
    const ActorRef back = engine().getValueForScene("Skip Button", "_SkipButton").actor();
    ASSERT_TRUE(back);
    if (byPad)
      pad("0, 7");
    else
      click(back);
    wait(500);
    EXPECT_EQ(scene(), kPreOps);
  }
}

}  // namespace
}  // namespace dx::testing
