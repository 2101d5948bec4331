// The title menu on a pad: when focus shows, how up and down move it on each layout, and
// what a confirm does on each focused button.
#include "menu_fixture.h"

namespace dx::testing {
namespace {

// Opens the title menu with a chosen score and pad flag, presses pad inputs, and reads the focus
// both as a number counted from 1 and by the buttons' look, where 1.0 is the alpha of the focused
// button and 0.5 that of the others. The score decides the layout and comes from the save slot, so
// open writes the slot before entering, while the pad flag is set as a game attribute. Confirmed
// buttons are judged by what was saved and by the scene or quit request that follows.
constexpr int kTitle = 76, kStory = 128, kPreOps = 124;

class PadNavigation : public MenuFixture {
 protected:
  void open(double score, bool padInUse = true) {
    storeSave({{"PlayerScore", score}});
    enter(kTitle, {{"Gamepad", padInUse}});
    wait(210);
  }
  double focus() { return field("_GamepadIndex").number(); }
  double alpha(const char* button) { return fieldActor(button)->getAlpha(); }
  std::string look(const char* button) { return fieldActor(button)->getAnimation(); }
};

TEST_F(PadNavigation, FocusShowsOnTheTopButtonWhenAPadIsInUseAtEntry) {
  open(500);
  EXPECT_EQ(alpha("_buttonContinue"), 1.0);
  EXPECT_EQ(alpha("_buttonNewGame"), 0.5);
  EXPECT_EQ(alpha("_buttonExit"), 0.5);
}

TEST_F(PadNavigation, WithoutAPadAtEntryTheFirstPressOnlyTurnsNavigationOn) {
  open(500, false);
  // Without a pad no button is dimmed, so the second one is at full alpha although the focus
  // number is 1.
  EXPECT_EQ(alpha("_buttonNewGame"), 1.0);
  // As the pad sensor would on that press.
  engine().gameAttributes().set("Gamepad", true);
  pad("0, down hat");
  EXPECT_EQ(focus(), 1) << "the first press moves nothing";
  // Gives the buttons time to take on the focused and dimmed look.
  wait(100);
  EXPECT_EQ(alpha("_buttonContinue"), 1.0);
  EXPECT_EQ(alpha("_buttonNewGame"), 0.5);
  pad("0, down hat");
  EXPECT_EQ(focus(), 2);
}

TEST_F(PadNavigation, UpAndDownFollowEachLayoutsRule) {
  struct Case {
    const char* name;
    double score;
    bool confirmation;
    std::vector<const char*> presses;
    std::vector<double> focusAfter;
  } cases[] = {
      {"no score: the ends hold", 0, false, {"0, up hat", "0, 12", "0, 0", "0, 11"}, {1, 2, 2, 1}},
      {"a score: the three buttons wrap", 9, false, {"0, 3", "0, 3", "0, down hat", "0, 0", "0, 0"}, {3, 2, 3, 1, 2}},
      {"the confirmation toggles", 9, true, {"0, 12", "0, 11", "0, up hat", "0, 0"}, {1, 2, 1, 2}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Drops the save folder along with the harness, so it has to come before open writes the
    // score.
    restart();
    open(c.score);
    if (c.confirmation) {
      pad("0, down hat");
      pad("0, 7");  // RESET opens the confirmation with its second button, GO BACK, focused
      wait(110);
    }
    for (size_t i = 0; i < c.presses.size(); ++i) {
      pad(c.presses[i]);
      EXPECT_EQ(focus(), c.focusAfter[i]) << "after " << c.presses[i];
    }
  }
}

TEST_F(PadNavigation, TheConfirmationShowsFocusByLookAsWell) {
  open(9);
  pad("0, down hat");
  pad("0, 8");
  wait(110);
  pad("0, up hat");  // GO BACK → CONFIRM
  EXPECT_EQ(look("_buttonResetGame"), "3");
  EXPECT_EQ(alpha("_buttonResetGame"), 1.0);
  EXPECT_EQ(look("_buttonResetGameReturn"), "1");
  EXPECT_EQ(alpha("_buttonResetGameReturn"), 0.5);
}

TEST_F(PadNavigation, GoBackByPadReturnsWithResetFocused) {
  open(9);
  pad("0, down hat");
  pad("0, 7");
  wait(110);
  EXPECT_EQ(focus(), 2) << "GO BACK";
  pad("0, 7");
  EXPECT_FALSE(field("_ResetGame").boolean());
  // With a score saved, _buttonNewGame is the RESET button, and it has the focus again instead of
  // the top button.
  EXPECT_EQ(alpha("_buttonNewGame"), 1.0) << "RESET";
  EXPECT_EQ(alpha("_buttonContinue"), 0.5);
}

TEST_F(PadNavigation, ContinueByPadKeepsTheSavedMissionAndSavesOnTheWayToTheHub) {
  // The slot is written directly because this case needs more than the score that open stores.
  storeSave({{"PlayerScore", 900}, {"SceneName", "02"}, {"LevelUnlock", 2}, {"Checkpoint", 3}});
  enter(kTitle, {{"Gamepad", true}});
  wait(210);
  pad("0, 7");
  EXPECT_EQ(attribute("SceneName"), Value("02"));
  EXPECT_EQ(saved("SceneName"), Value("02")) << "the career goes on where it was saved";
  EXPECT_EQ(saved("LevelUnlock"), Value(2));
  // The checkpoint goes from 3 back to 1, while the mission and the unlocked level stay as they
  // were.
  EXPECT_EQ(saved("Checkpoint"), Value(1)) << "saved, with the menu's fresh start of the mission";
  wait(20);
  EXPECT_EQ(scene(), kPreOps);
}

TEST_F(PadNavigation, NewGameByPadWaitsAMomentAfterTheSave) {
  open(0);
  pad("0, 8");
  EXPECT_EQ(saved("LevelUnlock"), Value(1));
  // The press itself took two steps, so this ends about 270 ms after it and the next wait about
  // 330 ms after it.
  wait(250);
  EXPECT_EQ(scene(), kTitle);
  wait(60);
  EXPECT_EQ(scene(), kStory);
}

TEST_F(PadNavigation, QuitByPadEndsTheProgramAfterTheSave) {
  open(0);
  // Without a score the menu has two buttons, and the second is the exit.
  pad("0, down hat");
  pad("0, 7");
  wait(310);
  EXPECT_TRUE(engine().quitRequested());
}

TEST_F(PadNavigation, OnlyTheConfirmButtonsConfirm) {
  open(0);
  // Some of these presses move the focus, so a wrong confirmation could hit either button. That is
  // why both the scene and the quit request are checked below.
  for (const char* press : {"0, 3", "0, 0", "0, 1", "0, 2", "0, 6", "0, left hat"}) {
    SCOPED_TRACE(press);
    pad(press);
  }
  wait(400);
  EXPECT_EQ(scene(), kTitle);
  EXPECT_FALSE(engine().quitRequested());
}

TEST_F(PadNavigation, TheTouchVariantMovesTheFocusButNeverConfirms) {
  storeSave({{"PlayerScore", 0}});
  enter(kTitle, {{"Gamepad", true}, {"IsMobile", true}});
  wait(210);
  pad("0, 7");
  // Outlasts the delay of a new game, so a confirmation would have left the title by now.
  wait(400);
  EXPECT_EQ(scene(), kTitle);
}

}  // namespace
}  // namespace dx::testing
