// The tutorial's start, its reloads, the text box, the lost end by time, and the opening
// question answered by mouse and pad.
#include "tutorial_fixture.h"

namespace dx::testing {
namespace {

// Tests here enter the tutorial scene with chosen game attributes, let time pass with wait, then
// read attributes, live actors and drawn text. TutorialIndex carries the progress: 0 starts the
// two-second run-up to the question, 1 means it has been reached, and YES makes it 2. IsPaused is
// set while the question is up and cleared by YES, whereas losing by NO or by time sets SceneScore
// to -100 and switches to the result scene. Waits add up from enter, so changing one shifts the
// checks after it.
constexpr const char* kQuestion = "Do you want to learn how to survive?";

class TutorialController : public TutorialFixture {};

TEST_F(TutorialController, AFreshStartPutsTheQuestionUpAfterTwoSeconds) {
  enter({{"TutorialIndex", 0}});
  wait(110);
  EXPECT_EQ(h().eventCount("UpdatePlayer"), 1);
  // 110 + 1850 makes 1960 ms, just short of the two-second mark; the next 60 carry it to 2020,
  // where the index must have risen. The question itself is drawn a little later, hence the
  // further 150.
  wait(1850);
  EXPECT_EQ(game("TutorialIndex"), Value(0));
  EXPECT_FALSE(shows(kQuestion));
  wait(60);
  EXPECT_EQ(game("TutorialIndex"), Value(1));
  EXPECT_EQ(h().eventCount("TutorialUpdate"), 1);
  wait(150);
  EXPECT_TRUE(shows(kQuestion));
  EXPECT_EQ(game("IsPaused"), Value(true));
  EXPECT_FALSE(hero()->isBehaviorEnabled("Walking"));
  EXPECT_FALSE(hero()->isBehaviorEnabled("Recon"));
  EXPECT_EQ(live(kTextBoxType), 1) << "only the question's panel";
}

TEST_F(TutorialController, AReloadKeepsTheQuestionAwayAndShowsTheBoxPastTheQuestion) {
  struct Case {
    Value index;
    int boxes;
  };
  // Index 1 without a leftover pause starts nothing: the question is not asked again and no box
  // comes. The text "2" gets no box either, so it does not count as the number 2, and an unset
  // index stays unset.
  for (const Case& c : {Case{6, 1}, Case{1, 0}, Case{Value(), 0}, Case{"2", 0}}) {
    SCOPED_TRACE(toText(c.index));
    enter({{"TutorialIndex", c.index}});
    EXPECT_FALSE(engine().sceneBehavior("Tutorial_01")->isEnabled());
    wait(300);
    EXPECT_EQ(live(kTextBoxType), c.boxes);
    wait(2500);
    EXPECT_EQ(game("TutorialIndex"), c.index);
    EXPECT_FALSE(shows(kQuestion));
  }
}

// A hero who dies while the question is up (he was in the water as it came up; a fall resets
// the run as well) restarts the scene with the question's pause left over. Nothing past the
// question would ever lift it: the tutorial starts afresh instead, unpaused, and asks again.
TEST_F(TutorialController, AStartWithTheQuestionsPauseLeftOverIsAFreshUnpausedStart) {
  struct Case {
    const char* what;
    double index;
  };
  for (const Case& c : {Case{"dead under the question", 1}, Case{"fallen under the question", 0}}) {
    SCOPED_TRACE(c.what);
    enter({{"TutorialIndex", c.index}, {"IsPaused", true}, {"EnemyCount", 3}});
    EXPECT_EQ(game("IsPaused"), Value(false));
    EXPECT_EQ(game("TutorialIndex"), Value(0));
    wait(150);
    // The HUD keeps its own copy of the pause, so the game attribute being false does not yet
    // prove that the HUD took it over.
    EXPECT_FALSE(field("HUD Render", "_IsPaused").boolean()) << "the clock runs";
    wait(2000);
    EXPECT_TRUE(shows(kQuestion));
    EXPECT_EQ(game("IsPaused"), Value(true));
    click(field("Tutorial_01", "_button1").actor());
    wait(400);
    EXPECT_EQ(game("IsPaused"), Value(false));
    EXPECT_EQ(yOf("Use RT_ARW to walk right."), 270);
    EXPECT_EQ(live(kTextBoxType), 1);
  }
}

TEST_F(TutorialController, ADrowningAsTheQuestionComesUpAsksItAgainAfterTheRestart) {
  enter({{"TutorialIndex", 0}, {"EnemyCount", 3}});
  // 1950 ms is just before the index rises, so the hero is put in the water while nothing is
  // paused yet, and the next 200 ms bring the question up over him.
  wait(1950);
  ActorRef water = h().actor(kWater);
  hero()->setXY(water->getX() + 20, water->getY() + water->getHeight() - hero()->getHeight() - 1, true);
  wait(200);
  ASSERT_TRUE(shows(kQuestion)) << "the question came up over the drowning hero";
  untilRestarted();
  wait(200);
  EXPECT_EQ(game("IsPaused"), Value(false));
  EXPECT_TRUE(engine().sceneBehavior("Tutorial_01")->isEnabled());
  wait(2000);
  EXPECT_TRUE(shows(kQuestion));
}

TEST_F(TutorialController, TheBoxStandsCentredAboveThePromptsWhileEnemiesRemain) {
  enter({{"TutorialIndex", 6}});
  wait(400);
  ActorRef box = h().actorsOfType(kTextBoxType).at(0);
  EXPECT_TRUE(box->isAnchored());
  EXPECT_DOUBLE_EQ(box->getY(), 230);
  // 240 is the middle of the screen's width: a box 400 wide would stand at 240 - 200 = 40.
  EXPECT_DOUBLE_EQ(box->getX(), 240 - box->getWidth() / 2);
  h().setGame("EnemyCount", 3);
  // Three killed of three leaves no enemy, so the event takes the box down within one frame; with
  // one killed of three the same event puts it up again.
  h().setGame("EnemyKill", 3);
  shout("_customEvent_TextBox");
  engine().step(1);
  EXPECT_EQ(live(kTextBoxType), 0);
  h().setGame("EnemyKill", 1);
  shout("_customEvent_TextBox");
  shout("_customEvent_TextBox");
  wait(200);
  EXPECT_EQ(live(kTextBoxType), 1) << "a second show keeps the one panel";
}

TEST_F(TutorialController, RunningOutOfTimeLosesTheTutorialAtAnyStep) {
  enter({{"TutorialIndex", 9}});
  wait(600);  // past the scene's fade-in
  shout("_customEvent_TutorialEnd");
  wait(200);
  EXPECT_EQ(game("SceneScore"), Value(-100));
  EXPECT_EQ(game("TutorialIndex"), Value(9));
  ASSERT_FALSE(h().switches().empty());
  EXPECT_EQ(h().switches().back().to, kResult);
}

// Both ways of losing take the touch walker's joystick down before the result screen; the
// desktop has none to take down.
TEST_F(TutorialController, OnATouchBuildLosingByTimeTakesTheJoystickDown) {
  for (bool mobile : {true, false}) {
    SCOPED_TRACE(mobile ? "touch" : "desktop");
    enter({{"TutorialIndex", 9}});
    // The controller's own copy of "IsMobile"; the rest of the scene stays on the desktop.
    behaviour("Tutorial_Main").findAttribute("_Mobile")->assign(engine(), mobile);
    // A joystick is put up in the desktop run too: that it survives there shows the controller
    // leaves it alone, rather than there being nothing to remove.
    engine().input().touches().addJoystick(1, 60, 260, false);
    wait(600);
    shout("_customEvent_TutorialEnd");
    engine().step(1);
    EXPECT_EQ(engine().input().touches().joystick(1) != nullptr, !mobile);
    wait(200);
    ASSERT_FALSE(h().switches().empty());
    EXPECT_EQ(h().switches().back().to, kResult);
  }
}

class OpeningQuestion : public TutorialFixture {
 protected:
  // Brings a fresh scene to the point where the question is up. The index and enemy count are
  // written after the caller's attributes are copied, so a caller cannot override them. A failed
  // ASSERT_TRUE returns from this helper only; the calling test goes on.
  void askNow(const std::map<std::string, Value>& attributes = {}) {
    auto all = attributes;
    all["TutorialIndex"] = 0;
    all["EnemyCount"] = 3;
    enter(all);
    wait(2250);
    ASSERT_TRUE(shows(kQuestion));
  }
  ActorRef yes() { return field("Tutorial_01", "_button1").actor(); }
  ActorRef no() { return field("Tutorial_01", "_button2").actor(); }
};

TEST_F(OpeningQuestion, YesByMouseStartsStepTwoWithThePlayersKeys) {
  askNow();
  EXPECT_DOUBLE_EQ(yes()->getY(), 125);
  EXPECT_DOUBLE_EQ(no()->getY(), 205);
  click(yes());
  EXPECT_EQ(game("IsPaused"), Value(false));
  EXPECT_EQ(game("TutorialIndex"), Value(2));
  click(yes());  // pressed again before the question goes
  wait(400);
  EXPECT_FALSE(shows(kQuestion));
  EXPECT_EQ(live(kButtonType), 0);
  EXPECT_TRUE(hero()->isBehaviorEnabled("Walking"));
  EXPECT_EQ(yOf("Use RT_ARW to walk right."), 270);
  EXPECT_EQ(yOf("Press Z to jump over water."), 290);
  EXPECT_EQ(live(kTextBoxType), 1) << "one panel behind the prompts, however often YES was pressed";
  EXPECT_EQ(h().eventCount("TextBox"), 1);
  wait(5000);
  EXPECT_TRUE(shows("Walk right."));
  EXPECT_FALSE(shows("Press Z to jump over water."));
}

// A newcomer who holds RIGHT from the start is walking when the question comes up: he stops
// there and stands, whatever he holds, on the ground or come down from a jump, short of the
// water. YES lets him walk on.
TEST_F(OpeningQuestion, AHeroWalkingWhenItComesUpStandsStillWhateverIsHeld) {
  struct Case {
    const char* what;
    int jumpAt;  // ms after the start; 0: no jump
  };
  for (const Case& c : {Case{"walking", 0}, Case{"in the air", 1950}}) {
    SCOPED_TRACE(c.what);
    enter({{"TutorialIndex", 0}, {"EnemyCount", 3}});
    // Counted after enter, so that a restart during the pause would show as a higher count.
    const size_t switches = h().switches().size();
    hold("Right");
    hold("Fire");
    if (c.jumpAt) {
      wait(c.jumpAt);
      hold("Jump");
    }
    // Both cases look at the same moment, 2110 ms after the start: 1950 + 160 with the jump, 0 +
    // 2110 without it. The jumper must then still be off the ground, so that the pause is seen to
    // let him land.
    wait(2110 - c.jumpAt);
    ASSERT_TRUE(shows(kQuestion));
    EXPECT_EQ(hero()->getActorValue("On Ground?").boolean(), !c.jumpAt);
    const double x = hero()->getX();
    wait(1500);
    EXPECT_NEAR(hero()->getX(), x, 0.5) << "he kept going";
    EXPECT_TRUE(hero()->getActorValue("On Ground?").boolean()) << "in the air still";
    EXPECT_LT(hero()->getX() + hero()->getWidth(), h().actor(kWater)->getX()) << "short of the water";
    EXPECT_EQ(h().switches().size(), switches) << "no restart";
    if (c.jumpAt) letGo("Jump");
    // Right is still held after this: the walk that follows YES must come from the key he never
    // let go.
    letGo("Fire");
    click(yes());
    wait(600);
    EXPECT_GT(hero()->getX(), x + 20) << "YES lets him walk on";
  }
}

TEST_F(OpeningQuestion, NoByMouseLosesTheTutorial) {
  askNow();
  click(no());
  EXPECT_EQ(game("SceneScore"), Value(-100));
  EXPECT_EQ(game("TutorialIndex"), Value(1));
  ASSERT_FALSE(h().switches().empty());
  EXPECT_EQ(h().switches().back().to, kResult);
}

TEST_F(OpeningQuestion, NoByMouseOnATouchBuildTakesTheJoystickDownOnlyWhenTheWalkerPutItUp) {
  struct Case {
    const char* name;
    bool mobile;
    Value created;
    bool gone;
  };
  // The joystick goes only when both conditions hold, a touch build and CreatedJoystick true.
  // Otherwise it stays, and the flag keeps the value it had, even an unset one.
  for (const Case& c : {Case{"touch, joystick up", true, true, true}, Case{"touch, never put up", true, Value(), false},
                        Case{"desktop", false, true, false}}) {
    SCOPED_TRACE(c.name);
    askNow({{"CreatedJoystick", c.created}});
    behaviour("Tutorial_01").findAttribute("_Mobile")->assign(engine(), c.mobile);
    engine().input().touches().addJoystick(1, 60, 260, false);
    click(no());
    EXPECT_EQ(engine().input().touches().joystick(1) == nullptr, c.gone);
    EXPECT_EQ(game("CreatedJoystick"), c.gone ? Value(false) : c.created);
    EXPECT_EQ(game("SceneScore"), Value(-100));
  }
}

TEST_F(OpeningQuestion, KeysAndClicksBesideTheButtonsDoNotAnswer) {
  askNow();
  h().key(88, true);
  engine().step(2);
  h().key(88, false);
  click(20, 20);
  wait(300);
  EXPECT_EQ(game("TutorialIndex"), Value(1));
  EXPECT_TRUE(shows(kQuestion));
}

TEST_F(OpeningQuestion, ThePadChoosesAndConfirms) {
  struct Case {
    const char* name;
    bool padAtStart;
    std::vector<std::string> presses;
    // The index is the one expected after the last press; the alphas are those just before the
    // confirming press, with the button not chosen dimmed to 0.5.
    double index, yesAlpha, noAlpha;
    bool leaves;
  };
  const Case cases[] = {
      {"NO then start declines", true, {"0, 0", "0, 7"}, 0, 0.5, 1.0, true},
      {"NO, YES then start accepts", true, {"0, 0", "0, 3", "0, 8"}, 2, 1.0, 0.5, false},
      {"no pad when the scene began", false, {"0, 0", "0, 7"}, 1, 1.0, 1.0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    askNow({{"Gamepad", c.padAtStart}});
    behaviour("Tutorial_01").enableJoystick();  // the HUD's pad sensor does this in the game
    for (const std::string& p : c.presses) {
      // The alphas are read before the confirming press, because that press can take the question
      // away.
      if (p == "0, 7" || p == "0, 8") {
        wait(100);
        EXPECT_DOUBLE_EQ(yes()->getAlpha(), c.yesAlpha);
        EXPECT_DOUBLE_EQ(no()->getAlpha(), c.noAlpha);
      }
      pad(p);
    }
    // Declining by pad gives 0 here, while the mouse's NO leaves 1. Accepting gives 2, and with no
    // pad at the start the presses change nothing, so it stays 1.
    EXPECT_EQ(game("TutorialIndex"), Value(c.index));
    wait(300);
    const bool left = !h().switches().empty() && h().switches().back().to == kResult;
    EXPECT_EQ(left, c.leaves);
    if (c.leaves) {
      EXPECT_EQ(game("SceneScore"), Value(-100));
      EXPECT_EQ(game("SceneSeconds"), Value(0));
    }
  }
}

}  // namespace
}  // namespace dx::testing
