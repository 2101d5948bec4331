// The tutorial's hero by checkpoint, the HM249's region, and the skip button on the story
// intro by click and pad.
#include "tutorial_fixture.h"

namespace dx::testing {
namespace {

// A scene is entered at a saved point, and the tests check where the game goes from there.
// Checkpoint picks the hero's actor type and place as the scene starts; the weapon's region raises
// it to 2 and restarts the scene, so that choice runs again with the new value. The skip button
// goes the other way: it puts TutorialIndex and Checkpoint back to 0 and 1 and switches from the
// story to the tutorial.
class TutorialSpawner : public TutorialFixture {};

TEST_F(TutorialSpawner, TheHeroStartsAtTheCheckpointReached) {
  struct Case {
    Value checkpoint;
    int type;
    double x;
    Value after;
  };
  const Case cases[] = {
      {1, 1181, 32, 1},
      {2, 1193, kCheckpoint2X, 2},
      {3, 1181, 32, 1},  // no such checkpoint: the start, rather than no hero at all
      {Value(), 1181, 32, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(toText(c.checkpoint));
    enter({{"Checkpoint", c.checkpoint}, {"TutorialIndex", 3}});
    ASSERT_EQ(live(c.type), 1);
    EXPECT_DOUBLE_EQ(h().actorsOfType(c.type)[0]->getX(), c.x);
    // The saved value is corrected along with the hero: a checkpoint of 3, or an unset one, reads
    // 1 afterwards.
    EXPECT_EQ(game("Checkpoint"), c.after);
  }
}

TEST_F(TutorialSpawner, TheWeaponRegionHandsOutTheHm249AndRestartsAtCheckpointTwo) {
  enter({{"Checkpoint", 1}, {"TutorialIndex", 7}, {"WeaponArmed", 1}, {"PickupList", makeList({Value(5)})}});
  wait(200);
  heroInto(kHm249Region);
  EXPECT_EQ(game("Checkpoint"), Value(2));
  EXPECT_EQ(game("WeaponArmed"), Value(8));
  EXPECT_TRUE(game("PickupList").list().empty());
  EXPECT_EQ(game("TutorialIndex"), Value(7));
  wait(400);
  ASSERT_EQ(live(1193), 1) << "the hero comes back with the HM249";
  EXPECT_EQ(live(1181), 0);
  EXPECT_NEAR(hero()->getX(), kCheckpoint2X, 0.5);
  // Taken after the first restart, so the second entry at checkpoint 2 must add nothing to it.
  const size_t switches = h().switches().size();
  heroInto(kHm249Region);
  wait(300);
  EXPECT_EQ(h().switches().size(), switches) << "at checkpoint 2 the region does nothing";
}

TEST_F(TutorialSpawner, TheWeaponPickupGoesOnceTheTutorialPassedStepSix) {
  for (double index : {6.0, 7.0}) {
    SCOPED_TRACE(index);
    enter({{"Checkpoint", 2}, {"TutorialIndex", index}});
    EXPECT_TRUE(h().actor(kHm249).alive());
    wait(150);
    EXPECT_EQ(h().actor(kHm249).alive(), index < 7);
  }
}

class SkipButton : public TutorialFixture {
 protected:
  // Index 5 and checkpoint 2 differ from the 0 and 1 that a skip writes, so a test can tell that
  // the reset took place.
  void enterStory(const std::map<std::string, Value>& attributes = {}) {
    auto all = attributes;
    all["TutorialIndex"] = 5;
    all["Checkpoint"] = 2;
    enter(all, kStory);
    wait(600);  // past the fade-in
    behaviour("Skip Button").enableJoystick();
  }
  ActorRef button() { return field("Skip Button", "_SkipButton").actor(); }
  // Counts the switches to one scene, so a double switch shows as 2; looking at the last switch
  // alone would miss it.
  int switchesTo(int scene) {
    int n = 0;
    for (const auto& s : h().switches()) n += s.to == scene;
    return n;
  }
};

TEST_F(SkipButton, SitsLeftOfTheMiddleWithItsLabelDimUntilThePointerComes) {
  enterStory();
  EXPECT_DOUBLE_EQ(button()->getX(), 240 - 200 - button()->getWidth() / 2);
  EXPECT_DOUBLE_EQ(button()->getY(), 60);
  // No label is drawn with alpha -1, so the check below also fails when SKIP is not drawn at all.
  double alpha = -1;
  for (const DrawCommand& d : h().drawn(DrawCommand::Kind::Text))
    if (d.text == "SKIP") alpha = d.alpha;
  EXPECT_DOUBLE_EQ(alpha, 0.2);
  h().movePointer(button()->getX() + 5, button()->getY() + 5);
  wait(30);
  EXPECT_DOUBLE_EQ(button()->getAlpha(), 1.0);
  for (const DrawCommand& d : h().drawn(DrawCommand::Kind::Text))
    if (d.text == "SKIP") alpha = d.alpha;
  EXPECT_DOUBLE_EQ(alpha, 1.0);
}

TEST_F(SkipButton, AClickOnItSkipsTheStoryIntoTheTutorialOnce) {
  struct Case {
    const char* name;
    bool onButton;
    int clicks;
    int shouts, switches;
  };
  const Case cases[] = {
      {"one click on the button", true, 1, 1, 1},
      {"two clicks on the button", true, 2, 1, 1},
      {"a click beside it", false, 1, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enterStory();
    h().clearEvents();
    for (int i = 0; i < c.clicks; ++i) {
      if (c.onButton)
        click(button());
      else
        click(400, 300);
    }
    // Two clicks shout once, while two pad presses in the next test shout twice; either way the
    // scene switches once.
    EXPECT_EQ(h().eventCount("SkipScene"), c.shouts);
    wait(300);
    EXPECT_EQ(switchesTo(kTutorial), c.switches);
    if (c.switches) {
      EXPECT_EQ(game("TutorialIndex"), Value(0));
      EXPECT_EQ(game("Checkpoint"), Value(1));
    }
  }
}

TEST_F(SkipButton, APadStartButtonSkipsEvenWhilePausedAndSwitchesOnce) {
  enterStory({{"IsPaused", true}});
  shout("_customEvent_PREFS");
  wait(150);
  EXPECT_TRUE(field("Skip Button", "_Paused").boolean());
  // At y -100 the button's top lies above the screen while paused, yet the pad presses below still
  // skip: they do not depend on where it stands.
  EXPECT_DOUBLE_EQ(button()->getY(), -100);
  h().clearEvents();
  pad("0, 7");
  pad("0, 8");
  EXPECT_EQ(h().eventCount("SkipScene"), 2);
  wait(300);
  EXPECT_EQ(switchesTo(kTutorial), 1);
}

}  // namespace
}  // namespace dx::testing
