// The title menu: its layouts by the stored score, each button's way out by mouse, the
// reset confirmation, the page buttons, and what a new game writes and keeps.
#include <cmath>
#include <fstream>
#include <limits>

#include "menu_fixture.h"
#include "scripts/menu/new_game_reset.h"

namespace dx::testing {
namespace {

// Plays the title scene through `MenuFixture`, from its entry to the scene or the quit that a
// button leads to. A test puts values in the save slot or hands them to `enter`, waits out the
// entry timers, then clicks actors found by the names of the script's fields. Outcomes are read as
// the scene number, the live game attributes, the saved slot and the captions drawn. Saved and
// live values are checked apart, because entry changes some attributes that the slot keeps until
// something saves.
constexpr int kTitle = 76, kStory = 128, kPreOps = 124, kVote = 154, kFps01 = 141;
// The first layout stands 100 ms after entry, the page buttons 200 ms.
constexpr int kSettled = 210;

class TitleMenu : public MenuFixture {
 protected:
  // The slot is written before the scene is entered, since the menu loads it on entry. With an
  // empty `stored` nothing is written, and `attributes` then gives the starting values.
  void open(const std::map<std::string, Value>& stored = {}, const std::map<std::string, Value>& attributes = {}) {
    if (!stored.empty()) storeSave(stored);
    enter(kTitle, attributes);
    wait(kSettled);
  }
  // One actor serves two labels: NEW GAME without a score and RESET with one. Tests of the reset
  // therefore click this one too.
  ActorRef newGame() { return fieldActor("_buttonNewGame"); }
  ActorRef continueButton() { return fieldActor("_buttonContinue"); }
  // The same actor reads QUIT or, with "IsMobile" true, SETTINGS.
  ActorRef quit() { return fieldActor("_buttonExit"); }
  ActorRef confirm() { return fieldActor("_buttonResetGame"); }
  ActorRef goBack() { return fieldActor("_buttonResetGameReturn"); }
  // The font filter keeps out other text such as the version line. The labels come in the order of
  // `captions()`, and tests compare that order as well.
  std::vector<std::string> menuLabels() {
    std::vector<std::string> out;
    for (const Caption& c : captions())
      if (c.font == 871 || c.font == 1218) out.push_back(c.text);
    return out;
  }
  // Centred on the 480-wide stage: the menu buttons are 76 wide, the confirmation buttons 80.
  static constexpr double kMenuX = 240 - 38, kConfirmX = 240 - 40;
};

// Any number other than 0 counts as a score, even -20. Zero, text and NaN all get the new-game
// layout.
TEST_F(TitleMenu, LaysOutItsButtonsByTheStoredScore) {
  struct Case {
    const char* name;
    Value score;
    bool withScore;
  } cases[] = {
      {"no score", 0, false},
      {"a score", 1500, true},
      {"a negative score", -20, true},
      {"a score that is text", "1500", false},
      {"a score that is not a number", std::nan(""), false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs its own start, or it would go on from the menu of the one before. The NaN
    // case still stores a save, but one without "PlayerScore", so that loading does not replace
    // the NaN given to `enter`.
    restart();
    // A NaN cannot be saved, so that one arrives as the value the game starts with.
    if (c.score.isNumber() && std::isnan(c.score.number()))
      open({{"PlayerName", "X"}}, {{"PlayerScore", c.score}});
    else
      open({{"PlayerScore", c.score}});
    // With a score the rows are CONTINUE at 130, RESET at 170 and QUIT at 210. Without one the
    // shared button moves up to 130, while QUIT stays at 210.
    if (c.withScore) {
      EXPECT_EQ(menuLabels(), (std::vector<std::string>{"CONTINUE", "RESET", "QUIT"}));
      EXPECT_EQ(continueButton()->getX(), kMenuX);
      EXPECT_EQ(continueButton()->getY(), 130);
      EXPECT_EQ(newGame()->getY(), 170);
    } else {
      EXPECT_EQ(menuLabels(), (std::vector<std::string>{"NEW GAME", "QUIT"}));
      EXPECT_LT(continueButton()->getX(), 0) << "CONTINUE stays off-screen";
      EXPECT_EQ(newGame()->getY(), 130);
    }
    EXPECT_EQ(quit()->getX(), kMenuX);
    EXPECT_EQ(quit()->getY(), 210);
  }
}

TEST_F(TitleMenu, PageButtonsLieStackedUntilTheFirstLayout) {
  enter(kTitle);
  // 90 ms falls just before the layout at 100 ms, and the further 20 ms below brings the clock to
  // 110, just after it.
  wait(90);
  EXPECT_EQ(fieldActor("_buttonSMInstagram")->getX(), 0);
  EXPECT_EQ(fieldActor("_buttonSMFacebook")->getX(), 0);
  wait(20);
  EXPECT_EQ(fieldActor("_buttonSMFacebook")->getX(), 120);
  EXPECT_EQ(fieldActor("_buttonSMFacebook")->getY(), 130);
  EXPECT_EQ(fieldActor("_buttonSMInstagram")->getX(), 320);
  EXPECT_EQ(fieldActor("_buttonSMInstagram")->getY(), 210);
}

TEST_F(TitleMenu, DrawsTheVersionLineAndStartsTheNextMissionFromItsBeginning) {
  open({{"Checkpoint", 3}, {"IsPaused", true}, {"PlayerScore", 10}});
  // The slot held 3 and true, so these values show that entry sets both attributes after the load.
  EXPECT_EQ(attribute("Checkpoint"), Value(1));
  EXPECT_EQ(attribute("IsPaused"), Value(false));
  std::vector<std::string> texts = captionTexts();
  EXPECT_NE(std::find(texts.begin(), texts.end(), "b0.81.0     (c) DURVANTEX TEAM"), texts.end());
}

TEST_F(TitleMenu, NewGameWithoutAScoreResetsSavesAndEntersTheStory) {
  open({{"PlayerScore", 0}, {"Ammunition", 3}, {"HitX", true}, {"PlayerName", "ACE"}, {"DifficultyEasy", false}});
  // With a score of 0 there is nothing to confirm, so this click resets at once and 20 ms are
  // enough to reach the story.
  click(newGame());
  wait(20);
  EXPECT_EQ(scene(), kStory);
  // The slot and the live attributes are compared separately. "SceneName" differs between them
  // because the save is made before the story scene changes the live value.
  for (const auto& [name, value] : menu::newGameDefaults()) {
    SCOPED_TRACE(name);
    EXPECT_EQ(saved(name), value);
    // The story, entered by now, names the tutorial as the scene to load after it.
    EXPECT_EQ(attribute(name), name == std::string("SceneName") ? Value("Tutorial") : value);
  }
  // Store upgrades, the name and the settings outlive a new game.
  EXPECT_EQ(saved("HitX"), Value(true));
  EXPECT_EQ(saved("PlayerName"), Value("ACE"));
}

TEST_F(TitleMenu, ResetAsksFirstAndGoBackRestoresTheMenu) {
  open({{"PlayerScore", 700}});
  // The score of 700 makes this button RESET, so the click only opens the question. The labels
  // change at once, but the two new buttons are still parked.
  click(newGame());
  EXPECT_EQ(menuLabels(), (std::vector<std::string>{"CONFIRM", "GO BACK"}));
  EXPECT_LT(confirm()->getX(), 0) << "the confirmation buttons come 100 ms later";
  wait(100);
  EXPECT_EQ(confirm()->getX(), kConfirmX);
  EXPECT_EQ(confirm()->getY(), 140);
  EXPECT_EQ(goBack()->getY(), 190);
  EXPECT_LT(newGame()->getX(), 0);
  click(goBack());
  EXPECT_EQ(menuLabels(), (std::vector<std::string>{"CONTINUE", "RESET", "QUIT"}));
  EXPECT_EQ(continueButton()->getY(), 130);
  EXPECT_EQ(newGame()->getY(), 170);
  // The menu is back straight after the click, while the confirmation buttons are only required to
  // be gone 110 ms later.
  wait(110);
  EXPECT_LT(confirm()->getX(), 0);
  EXPECT_EQ(saved("PlayerScore"), Value(700)) << "nothing was reset";
}

TEST_F(TitleMenu, ConfirmResetsAndEntersTheStoryAfterTheSave) {
  open({{"PlayerScore", 700}, {"LevelUnlock", 9}});
  click(newGame());
  wait(110);
  click(confirm());
  // The reset values are in the slot right after the click, before the timer for the scene change
  // has run out.
  EXPECT_EQ(saved("PlayerScore"), Value(0));
  EXPECT_EQ(saved("LevelUnlock"), Value(1));
  wait(250);
  EXPECT_EQ(scene(), kTitle) << "300 ms pass first";
  wait(50);
  EXPECT_EQ(scene(), kStory);
}

TEST_F(TitleMenu, ContinueByMouseLeavesForPreOpsWithoutSaving) {
  open({{"PlayerScore", 700}, {"SceneName", "07"}, {"Checkpoint", 2}});
  click(continueButton());
  wait(20);
  EXPECT_EQ(scene(), kPreOps);
  // Entry has set the live "Checkpoint" to 1, so a save here would have replaced the 2.
  EXPECT_EQ(saved("Checkpoint"), Value(2)) << "the slot is as it was";
  EXPECT_EQ(attribute("SceneName"), Value("07"));
}

TEST_F(TitleMenu, QuitSavesThenEndsTheProgram) {
  open({{"PlayerScore", 700}, {"Checkpoint", 2}});
  click(quit());
  EXPECT_EQ(saved("Checkpoint"), Value(1)) << "the entry's values are saved";
  // The save comes with the click and the quit request only after a delay, so the program cannot
  // end before the slot is written.
  EXPECT_FALSE(engine().quitRequested());
  wait(300);
  EXPECT_TRUE(engine().quitRequested());
  EXPECT_EQ(engine().exitCode(), 0);
}

TEST_F(TitleMenu, TheTouchVariantsLastButtonSavesAndOpensThePreferences) {
  storeSave({{"PlayerScore", 700}});
  enter(kTitle, {{"IsMobile", true}});
  wait(kSettled);
  EXPECT_EQ(menuLabels(), (std::vector<std::string>{"CONTINUE", "RESET", "SETTINGS"}));
  click(quit());
  wait(320);
  EXPECT_EQ(scene(), 122);
  EXPECT_FALSE(engine().quitRequested());
}

TEST_F(TitleMenu, APageButtonOpensItsPageOnceAndLeadsToTheVoteScene) {
  open();
  click(fieldActor("_buttonSMTwitter"));
  // The second click falls within the same visit, so it must open no page and must not replace the
  // first.
  click(fieldActor("_buttonSMTumblr"));
  ASSERT_EQ(urls().size(), 1u) << "the page buttons answer once per visit";
  EXPECT_NE(urls()[0].find("twitter.com"), std::string::npos);
  wait(900);
  EXPECT_EQ(scene(), kTitle);
  // 900 ms after the clicks the title still stands; these 100 ms complete the second after which
  // the vote scene comes.
  wait(100);
  EXPECT_EQ(scene(), kVote);
}

TEST_F(TitleMenu, PagesStackedAtTheStartOpenOnlyTheFirst) {
  enter(kTitle);
  wait(50);
  // At 50 ms the page buttons still lie on top of each other at x 0, so this one point hits
  // several of them.
  click(5, 5);
  EXPECT_EQ(urls().size(), 1u);
}

TEST_F(TitleMenu, TheDevelopersPinterestButtonLeadsToTheFrameRatePages) {
  enter(kTitle, {{"Debug", true}});
  wait(kSettled);
  // With "Debug" true this button changes scene within 20 ms and opens no page, unlike the Twitter
  // button above.
  click(fieldActor("_buttonSMPinterest"));
  wait(20);
  EXPECT_EQ(scene(), kFps01);
  EXPECT_TRUE(urls().empty());
}

TEST_F(TitleMenu, ADamagedSaveIsNeitherOverwrittenNorShownAsAScore) {
  storeSave({{"PlayerScore", 900}});
  // Break the slot and leave no backup.
  for (const auto& f : std::filesystem::directory_iterator(saveDirPath())) {
    // With a backup left in the folder, the load could have another source than the damaged slot.
    if (f.path().extension() == ".bak") std::filesystem::remove(f.path());
  }
  std::filesystem::path slot;
  // The loop keeps the last path it meets, so it relies on the slot being the one file left in the
  // folder.
  for (const auto& f : std::filesystem::directory_iterator(saveDirPath())) slot = f.path();
  { std::ofstream(slot) << "{ not json"; }
  // The stream above was closed by its own block, so the broken text is on disk before the scene
  // loads it.
  enter(kTitle);
  wait(kSettled);
  EXPECT_EQ(menuLabels(), (std::vector<std::string>{"NEW GAME", "QUIT"}));
  std::ifstream in(slot);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(bytes, "{ not json") << "the damaged slot is left for the player to recover";
}

}  // namespace
}  // namespace dx::testing
