// The tutorial's steps: each one's trigger and prompt, the labels of the player's own keys,
// the later texts, the grenade box, barrier and cage, step 8's start rule, the zombie, and
// the end step's check and resets.
#include "tutorial_fixture.h"

namespace dx::testing {
namespace {

// The trigger regions of the steps that have one.
int regionOf(int step) {
  switch (step) {
    case 3:
      return 10;
    case 4:
      return 11;
    case 5:
      return 12;
    case 9:
      return 13;
    case 10:
      return 14;
    case 11:
      return 15;
    case 12:
      return 16;
    default:
      return 17;  // step 14
  }
}

class TutorialSteps : public TutorialFixture {
 protected:
  void recycle(int placedId) { engine().recycleActor(h().actor(placedId)); }
};

TEST_F(TutorialSteps, EachRegionRaisesTheStepAndShowsItsPrompt) {
  struct Case {
    int step;
    double before, after;
    const char* line1;
    const char* line2;
  };
  const Case cases[] = {
      {3, 2, 3, "Okay, first lets go over some safety tips.", "No swimming, and dont touch enemies!"},
      {4, 3, 4, "You will run out of ammo quickly.", "So grab that ammo box now!"},
      {5, 3, 5, "Grenades really get a party started!", "Grab that box of grenades over there."},
      {9, 7, 9, "Climb that ladder!", "Hint- push up!"},
      {10, 9, 10, "Okay now lets take a screenshot selfie!", "Press Tab to capture the moment!"},
      {11, 10, 11, "You need to see enemies lurking below.", "Press B for Recon mode"},
      {12, 11, 12, "Press X to kill that Zombie!", nullptr},
      {14, 13, 14, "Destroy them all!", nullptr},
      {4, 5, 5, nullptr, nullptr},  // behind the hero: nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step) + " from " + numberToText(c.before));
    enter({{"TutorialIndex", c.before}, {"Checkpoint", c.step >= 12 ? 2 : 1}});
    wait(200);
    h().clearEvents();
    heroInto(regionOf(c.step));
    EXPECT_EQ(game("TutorialIndex"), Value(c.after));
    EXPECT_EQ(h().eventCount("TutorialUpdate"), c.line1 ? 1 : 0);
    wait(250);
    if (c.line1) {
      EXPECT_EQ(yOf(c.line1), 270);
    }
    if (c.line2) {
      EXPECT_EQ(yOf(c.line2), 290);
    }
  }
}

TEST_F(TutorialSteps, StepTwoNamesThePlayersOwnKeys) {
  struct Case {
    const char* name;
    bool changed, pad;
    Value keyboard;
    const char* line1;
  };
  const Case cases[] = {
      {"keyboard, default keys", false, false, Value(), "Use RT_ARW to walk right."},
      {"pad, default keys", false, true, Value(), "Use DP_RT to walk right."},
      {"rebound keyboard", true, false, makeList({"X", "C", "SPACE", "B", "R", "W", "S", "A", "D"}),
       "Use D to walk right."},
      {"a list too short keeps the default", true, false, makeList({"X"}), "Use RT_ARW to walk right."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::map<std::string, Value> attributes = {
        {"TutorialIndex", 2}, {"Changed Controls", c.changed}, {"Gamepad", c.pad}};
    if (!c.keyboard.isNull()) attributes["Keyboard_List"] = c.keyboard;
    enter(attributes);
    wait(200);
    shout("_customEvent_TutorialUpdate");
    wait(150);
    EXPECT_EQ(yOf(c.line1), 270);
    EXPECT_EQ(yOf("Press Z to jump over water."), 290) << "its default text names no key to replace";
  }
}

TEST_F(TutorialSteps, TimedStepsSwapInTheirLaterTextsFiveSecondsOn) {
  struct Case {
    int step;
    std::vector<std::string> later, gone;
  };
  const Case cases[] = {
      {3, {"Keep walking right."}, {"No swimming, and dont touch enemies!"}},
      {10,
       {"Share this selfie with your friends later!", "Walk right to finish this level."},
       {"Press Tab to capture the moment!"}},
      {11, {"Kill that Zombie!"}, {"Press B for Recon mode"}},
      {12, {"Keep moving right."}, {"Press X to kill that Zombie!"}},
      {14, {"Seek and destroy enemies!"}, {"Destroy them all!"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("step " + std::to_string(c.step));
    // The zombie already destroyed, so it cannot end the wait early.
    enter({{"TutorialIndex", c.step - 1},
           {"Checkpoint", c.step >= 12 ? 2 : 1},
           {"EnemyCount", 3},
           {"EnemyKill", 1},
           {"EnemyList", makeList({Value(kZombie)})}});
    wait(200);
    heroInto(regionOf(c.step));
    wait(4900);
    for (const std::string& g : c.gone) EXPECT_TRUE(shows(g)) << g << " still up";
    wait(300);
    for (const std::string& l : c.later) EXPECT_TRUE(shows(l)) << l;
    for (const std::string& g : c.gone) EXPECT_FALSE(shows(g)) << g;
  }
}

TEST_F(TutorialSteps, TheGrenadeBoxAndTheBarrierMoveTheTutorialOn) {
  enter({{"TutorialIndex", 5}});
  wait(200);
  recycle(kGrenadeBox);
  EXPECT_EQ(game("TutorialIndex"), Value(6));
  wait(150);
  EXPECT_EQ(yOf("Now blow-up the barrier with a grenade."), 270);
  EXPECT_EQ(yOf("Press C to throw a grenade."), 290);
  recycle(kBarrier);
  EXPECT_EQ(game("TutorialIndex"), Value(7));
  wait(150);
  EXPECT_TRUE(shows("Hostages are locked in these cages."));
  EXPECT_FALSE(shows("Now blow-up the barrier with a grenade."));
}

// The steps' own desktop lines write their quotes as codes; the player reads quotation marks,
// while the behaviour keeps the text as it stands.
TEST_F(TutorialSteps, APromptsQuoteCodesAreDrawnAsQuotes) {
  const std::string coded = "Press ~x2018V~x2019 to throw a grenade.";
  enter({{"TutorialIndex", 5}});
  behaviour("Tutorial_06").findAttribute("_Text2D")->assign(engine(), Value(coded));
  wait(200);
  recycle(kGrenadeBox);
  wait(150);
  EXPECT_EQ(yOf("Press \u2018V\u2019 to throw a grenade."), 290);
  EXPECT_FALSE(shows(coded));
  EXPECT_EQ(field("Tutorial_06", "_Text2D"), Value(coded));
}

// A player walks the tutorial from left to right, so each step's trigger must lie past the
// one before it: a region passed early would raise the counter beyond the step that waits
// for the barrier, and that step could never become current.
TEST_F(TutorialSteps, TheCourseMeetsEveryTriggerInStepOrder) {
  enter();
  wait(100);
  struct Stop {
    const char* what;
    double x;
  };
  auto regionX = [&](int id) { return engine().getRegion(id)->getX(); };
  auto actorX = [&](int id) { return h().actor(id)->getX(); };
  const std::vector<Stop> course = {
      {"step 3's region", regionX(regionOf(3))},
      {"step 4's region", regionX(regionOf(4))},
      {"step 5's region", regionX(regionOf(5))},
      {"the grenade box (step 6)", actorX(kGrenadeBox)},
      {"the barrier (step 7)", actorX(kBarrier)},
      {"the cage", actorX(kCage)},
      {"the HM249 region", regionX(kHm249Region)},
      {"checkpoint 2", field("Tutorial Spawner", "_Checkpoint2X").number()},
      {"step 9's region", regionX(regionOf(9))},
      {"step 10's region", regionX(regionOf(10))},
      {"step 11's region", regionX(regionOf(11))},
      {"step 12's region", regionX(regionOf(12))},
      {"the zombie (step 13)", actorX(kZombie)},
      {"step 14's region", regionX(regionOf(14))},
  };
  for (size_t i = 1; i < course.size(); ++i) {
    SCOPED_TRACE(std::string(course[i - 1].what) + " before " + course[i].what);
    EXPECT_LT(course[i - 1].x, course[i].x);
  }
  // The hero comes back at checkpoint 2 beyond the weapon's region, not inside it.
  EXPECT_GE(course[7].x, regionX(kHm249Region) + engine().getRegion(kHm249Region)->getWidth());
}

TEST_F(TutorialSteps, OnlyAGrenadesBlastBreaksTheBarrier) {
  struct Case {
    const char* what;
    int type;
    bool breaks;
  };
  const Case cases[] = {
      {"a grenade's blast", 979, true},
      {"a bullet", 435, false},
      {"a grenade before it goes off", 1067, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    enter({{"TutorialIndex", 5}});
    wait(200);
    recycle(kGrenadeBox);
    ActorRef barrier = h().actor(kBarrier);
    ASSERT_TRUE(barrier.alive());
    // Each one put down across the barrier's middle.
    ActorRef a = engine().createRecycledActor(engine().actorType(c.type), 0, 0, FRONT);
    a->setXY(barrier->getX() + (barrier->getWidth() - a->getWidth()) / 2, barrier->getY() + 10, true);
    wait(100);
    EXPECT_EQ(barrier.alive(), !c.breaks);
    EXPECT_EQ(game("TutorialIndex"), Value(c.breaks ? 7 : 6));
  }
}

TEST_F(TutorialSteps, AHeroPushingTheBarrierLeavesItStanding) {
  enter({{"TutorialIndex", 5}});
  wait(200);
  recycle(kGrenadeBox);
  ActorRef barrier = h().actor(kBarrier);
  // Jumped up onto the step before it, against it.
  hero()->setXY(barrier->getX() - hero()->getWidth(),
                barrier->getY() + barrier->getHeight() - kBarrierStep - hero()->getHeight() - 1, true);
  h().press("Right");
  wait(1000);
  EXPECT_TRUE(barrier.alive());
  EXPECT_LE(hero()->getX() + hero()->getWidth(), barrier->getX() + 1) << "the hero walked through the barrier";
  EXPECT_EQ(game("TutorialIndex"), Value(6));
}

// Told to blow up the barrier, a player walks up to it as far as he gets and throws from there:
// the step before it stops him a safe throw away, the grenade flies over the step to the
// barrier, and its blast breaks the barrier and leaves the thrower whole.
TEST_F(TutorialSteps, AGrenadeThrownWhereTheWalkStopsBreaksTheBarrierAndSparesTheThrower) {
  enter({{"TutorialIndex", 5}, {"Grenades", 3}});
  wait(200);
  recycle(kGrenadeBox);
  ActorRef barrier = h().actor(kBarrier);
  const double floor = barrier->getY() + barrier->getHeight();
  hero()->setXY(barrier->getX() - 240, floor - hero()->getHeight() - 1, true);
  hold("Right");
  wait(1500);
  EXPECT_LE(barrier->getX() - (hero()->getX() + hero()->getWidth()), 100) << "he walked on as far as he got";
  EXPECT_GE(barrier->getX() - (hero()->getX() + hero()->getWidth()), 90) << "the step stops him";
  hold("Grenades");
  engine().step(2);
  letGo("Grenades");
  wait(3500);
  EXPECT_FALSE(barrier.alive());
  EXPECT_EQ(game("TutorialIndex"), Value(7));
  EXPECT_EQ(game("PlayerHealth"), Value(5)) << "the blast reached the thrower";
}

TEST_F(TutorialSteps, ABoxTakenPastItsStepChangesNothing) {
  enter({{"TutorialIndex", 7}, {"Checkpoint", 1}});
  wait(200);
  h().clearEvents();
  recycle(kGrenadeBox);
  EXPECT_EQ(game("TutorialIndex"), Value(7));
  EXPECT_EQ(h().eventCount("TutorialUpdate"), 0);
}

TEST_F(TutorialSteps, TouchingTheCageFreesTheHostage) {
  enter({{"TutorialIndex", 2}});
  wait(200);
  ActorRef cage = h().actor(kCage);
  h().clearSounds();
  hero()->setXY(cage->getX() + 2, cage->getY() - hero()->getHeight(), true);
  wait(100);
  EXPECT_TRUE(field("Tutorial_07", "_OpenCage").boolean());
  std::vector<int> played = h().played();
  EXPECT_EQ(std::count(played.begin(), played.end(), 1224), 1);
  EXPECT_TRUE(h().actor(kHostage).alive());
  wait(2000);
  EXPECT_FALSE(h().actor(kHostage).alive());
  EXPECT_FALSE(cage.alive());
  played = h().played();
  EXPECT_EQ(std::count(played.begin(), played.end(), 1240), 1);
}

TEST_F(TutorialSteps, PastStepFiveTheBarrierCageAndHostageAreGone) {
  for (double index : {5.0, 6.0, 12.0}) {
    SCOPED_TRACE(index);
    enter({{"TutorialIndex", index}});
    engine().step(1);
    const bool gone = index >= 6;
    for (int id : {kBarrier, kCage, kHostage}) EXPECT_EQ(h().actor(id).alive(), !gone) << id;
  }
}

TEST_F(TutorialSteps, StepEightShowsFromTheStartOnlyPastStepFive) {
  struct Case {
    double index;
    bool owned, shown;
    const char* line1;
    const char* line2;
  };
  const Case cases[] = {
      {5, false, false, "The HM249 is a very special weapon.", "You can unlock it with 200,000 points"},
      {6, false, true, "The HM249 is a very special weapon.", "You can unlock it with 200,000 points"},
      {7, true, true, "Walk right.", "Keep going!"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(numberToText(c.index));
    enter({{"TutorialIndex", c.index}, {"Checkpoint", 2}, {"HM249", c.owned}});
    EXPECT_FALSE(shows(c.line1)) << "in the first frame, before the lines' places are known";
    wait(200);
    // Nor before the HUD has read the magazine, and the HUD tells of no reload it has not read.
    EXPECT_EQ(yOf("Press R to RELOAD"), -1);
    EXPECT_EQ(yOf(c.line1), -1);
    wait(110);
    // The HM249 comes loaded: its prompt, and no hint to reload.
    EXPECT_EQ(yOf("Press R to RELOAD"), -1);
    EXPECT_EQ(yOf(c.line1), c.shown ? 270 : -1);
    EXPECT_EQ(yOf(c.line2), c.shown ? 290 : -1);
    if (!c.shown) continue;
    heroInto(regionOf(9));
    wait(110);
    EXPECT_FALSE(shows(c.line1)) << "step 8 gave way";
    EXPECT_FALSE(shows("Climb that ladder!")) << "step 9 looks a moment later";
    wait(100);
    EXPECT_TRUE(shows("Climb that ladder!"));
  }
}

// The texts of the prompt rows (and the HUD's reload hint just above the first).
std::vector<std::string> promptRows(const std::vector<DrawnText>& texts) {
  std::vector<std::string> out;
  for (const DrawnText& t : texts)
    if (t.y >= 260) out.push_back(t.text + " @" + numberToText(t.y));
  return out;
}

TEST_F(TutorialSteps, OnePromptStandsAtEachPlaceAtATime) {
  {
    SCOPED_TRACE("a scene restarted at the last step, past step 8's start rule");
    enter({{"TutorialIndex", 14}, {"Checkpoint", 2}, {"EnemyCount", 3}, {"EnemyKill", 0}});
    reload();
    EXPECT_EQ(promptRows(drawn()), std::vector<std::string>{"Destroy them all! @270"});
    wait(5100);
    EXPECT_EQ(promptRows(drawn()), std::vector<std::string>{"Seek and destroy enemies! @270"});
  }
  {
    SCOPED_TRACE("a step passed while the magazine was empty");
    enter({{"TutorialIndex", 3}});
    wait(200);
    heroInto(regionOf(4));
    wait(150);
    reload(0);
    heroInto(regionOf(5));
    wait(150);
    reload();
    EXPECT_EQ(promptRows(drawn()), (std::vector<std::string>{"Grenades really get a party started! @270",
                                                             "Grab that box of grenades over there. @290"}));
  }
}

// A scene restarted at a step (the hero drowned, or was cut down, there) draws that step's lines
// in the box again from the start, its later texts after their wait as they first came. Past
// step 5 the restart has taken step 6's barrier and step 7's cage away, and step 8's lines
// stand in their place (StepEightShowsFromTheStartOnlyPastStepFive).
TEST_F(TutorialSteps, ARestartAtAStepDrawsItsLinesInTheBoxAgain) {
  struct Case {
    double index;
    std::vector<std::string> rows, later;  // drawn at once, and five seconds on
  };
  const Case cases[] = {
      {2, {"Use RT_ARW to walk right. @270", "Press Z to jump over water. @290"}, {"Walk right. @270"}},
      {3,
       {"Okay, first lets go over some safety tips. @270", "No swimming, and dont touch enemies! @290"},
       {"Keep walking right. @270"}},
      {4, {"You will run out of ammo quickly. @270", "So grab that ammo box now! @290"}, {}},
      {9, {"Climb that ladder! @270", "Hint- push up! @290"}, {}},
      {12, {"Press X to kill that Zombie! @270"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("restarted at step " + numberToText(c.index));
    enter({{"TutorialIndex", c.index}, {"Checkpoint", c.index > 7 ? 2 : 1}, {"EnemyCount", 3}, {"EnemyKill", 0}});
    wait(400);
    EXPECT_EQ(live(kTextBoxType), 1);
    EXPECT_EQ(promptRows(drawn()), c.rows);
    if (c.later.empty()) continue;
    wait(5000);
    EXPECT_EQ(promptRows(drawn()), c.later);
  }
}

// The newcomer drowned at step 2, the water that killed him met again: the box asks for the
// jump once more.
TEST_F(TutorialSteps, AfterADrowningAtStepTwoTheBoxAsksForTheJumpAgain) {
  enter({{"TutorialIndex", 0}, {"EnemyCount", 3}});
  wait(2250);
  click(field("Tutorial_01", "_button1").actor());
  wait(400);
  ASSERT_EQ(game("TutorialIndex"), Value(2));
  ActorRef water = h().actor(kWater);
  hero()->setXY(water->getX() + 20, water->getY() + water->getHeight() - hero()->getHeight() - 1, true);
  untilRestarted();
  wait(400);
  EXPECT_EQ(game("TutorialIndex"), Value(2));
  EXPECT_EQ(live(kTextBoxType), 1);
  EXPECT_EQ(promptRows(drawn()),
            (std::vector<std::string>{"Use RT_ARW to walk right. @270", "Press Z to jump over water. @290"}));
}

// The ladder's top has nothing over it: the climber gets his feet past it and steps off onto the
// ledge beside it, a tile lower.
TEST_F(TutorialSteps, TheLaddersTopLeadsOntoTheLedgeBesideIt) {
  enter({{"TutorialIndex", 9}, {"Checkpoint", 2}, {"WeaponArmed", 8}});
  wait(200);
  ActorRef ladder = h().actor(kLadder);
  const double top = ladder->getY(), right = ladder->getX() + ladder->getWidth();
  hero()->setXY(ladder->getX() - 40, top + ladder->getHeight() - hero()->getHeight() - 1, true);
  hold("Right");
  hold("Climb");
  double highestFeet = 1e9;
  bool onLedge = false;
  for (int i = 0; i < 400 && !onLedge; ++i) {
    engine().step(1);
    const double feet = hero()->getY() + hero()->getHeight();
    highestFeet = std::min(highestFeet, feet);
    onLedge = hero()->getX() > right && hero()->getActorValue("On Ground?").boolean() && feet < top + 20;
  }
  EXPECT_LT(highestFeet, top) << "his head met something over the ladder";
  ASSERT_TRUE(onLedge) << "he came down beside the ladder, not on the ledge";
  EXPECT_NEAR(hero()->getY() + hero()->getHeight(), top + 16, 0.5);
}

// The ladder step takes its turn 100 ms after the others but gives way with them: in no frame
// do its lines stand with those of the step that follows it.
TEST_F(TutorialSteps, TheLadderStepGivesWayInTheFrameTheNextStepComes) {
  struct Case {
    int next;
    const char* line1;
  };
  const Case cases[] = {{10, "Okay now lets take a screenshot selfie!"},
                        {11, "You need to see enemies lurking below."}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.next);
    enter({{"TutorialIndex", 8}, {"Checkpoint", 2}});
    reload();
    heroInto(regionOf(9));
    wait(210);
    ASSERT_EQ(promptRows(drawn()), (std::vector<std::string>{"Climb that ladder! @270", "Hint- push up! @290"}));
    heroInto(regionOf(c.next));
    bool came = false;
    for (int frame = 0; frame < 25; ++frame) {
      const std::vector<std::string> rows = promptRows(drawn());
      EXPECT_LE(rows.size(), 2u) << "frame " << frame << ": " << ::testing::PrintToString(rows);
      if (std::find(rows.begin(), rows.end(), std::string(c.line1) + " @270") != rows.end()) came = true;
      engine().step(1);
    }
    EXPECT_TRUE(came);
    EXPECT_FALSE(shows("Climb that ladder!"));
  }
}

TEST_F(TutorialSteps, TheZombieMovesStepTwelveOnOnlyWhileItIsCurrent) {
  for (bool reached : {true, false}) {
    SCOPED_TRACE(reached ? "step 12 current" : "step 12 not reached");
    enter({{"TutorialIndex", 11}, {"Checkpoint", 2}});
    wait(200);
    if (reached) heroInto(regionOf(12));
    wait(150);
    recycle(kZombie);
    EXPECT_EQ(game("TutorialIndex"), Value(reached ? 13 : 11));
    wait(150);
    EXPECT_EQ(shows("Okay hotshot, time to kill more enemies."), reached);
    EXPECT_FALSE(shows("Press X to kill that Zombie!"));
  }
}

TEST_F(TutorialSteps, HiddenPromptsComeBackWithRoundsInTheMagazine) {
  enter({{"TutorialIndex", 3}});
  wait(200);
  heroInto(regionOf(4));
  wait(150);
  ASSERT_TRUE(shows("You will run out of ammo quickly."));
  // The HUD takes the hero's count as it hears the event; the magazine is then all but empty.
  shout("_customEvent_UpdateLoad");
  behaviour("HUD Render").findAttribute("_Load")->assign(engine(), 0.5);
  wait(150);
  EXPECT_FALSE(shows("You will run out of ammo quickly."));
  shout("_customEvent_UpdateLoad");
  behaviour("HUD Render").findAttribute("_Load")->assign(engine(), 3);
  wait(150);
  EXPECT_TRUE(shows("You will run out of ammo quickly."));
}

class TutorialEnd : public TutorialFixture {};

TEST_F(TutorialEnd, EveryEnemyDestroyedWinsAndResetsTheRun) {
  enter({{"TutorialIndex", 13},
         {"Checkpoint", 2},
         {"WeaponArmed", 8},
         {"EnemyCount", 3},
         {"EnemyKill", 3},
         {"EnemyList", makeList({Value(501)})},
         {"PickupList", makeList({Value(502)})}});
  wait(200);
  heroInto(17);
  EXPECT_EQ(game("TutorialIndex"), Value(14));
  wait(5100);
  EXPECT_TRUE(shows("Seek and destroy enemies!"));
  EXPECT_EQ(game("SceneScore"), Value(0));
  wait(1000);
  EXPECT_EQ(game("SceneScore"), Value(100));
  EXPECT_EQ(game("TutorialIndex"), Value(0));
  EXPECT_EQ(game("Checkpoint"), Value(1));
  EXPECT_EQ(game("WeaponArmed"), Value(1));
  EXPECT_EQ(game("EnemyKill"), Value(0));
  EXPECT_TRUE(game("EnemyList").list().empty());
  EXPECT_TRUE(game("PickupList").list().empty());
  EXPECT_EQ(h().eventCount("TextBox"), 1);
  EXPECT_EQ(live(kTextBoxType), 0) << "the box went while the counters still said none was left";
  wait(300);
  ASSERT_FALSE(h().switches().empty());
  EXPECT_EQ(h().switches().back().to, kResult);
}

// The touch walker's joystick is taken down as the tutorial is won, before the result screen.
TEST_F(TutorialEnd, OnATouchBuildTheWinTakesTheJoystickDown) {
  for (bool mobile : {true, false}) {
    SCOPED_TRACE(mobile ? "touch" : "desktop");
    enter({{"TutorialIndex", 13}, {"Checkpoint", 2}, {"EnemyCount", 3}, {"EnemyKill", 3}});
    // The step's own copy of "IsMobile"; the rest of the scene stays on the desktop.
    behaviour("Tutorial_14").findAttribute("_Mobile")->assign(engine(), mobile);
    engine().input().touches().addJoystick(1, 60, 260, false);
    wait(200);
    heroInto(17);
    wait(6100);
    ASSERT_EQ(game("SceneScore"), Value(100));
    EXPECT_EQ(engine().input().touches().joystick(1) != nullptr, !mobile);
    EXPECT_TRUE(h().switches().empty()) << "taken down before the switch";
  }
}

TEST_F(TutorialEnd, EnemiesLeftKeepTheCheckGoing) {
  for (double kills : {2.0, 4.0}) {
    SCOPED_TRACE(kills);
    enter({{"TutorialIndex", 13}, {"Checkpoint", 2}, {"EnemyCount", 3}, {"EnemyKill", kills}});
    wait(200);
    heroInto(17);
    wait(9000);
    EXPECT_EQ(game("TutorialIndex"), Value(14));
    EXPECT_NE(game("SceneScore"), Value(100));
  }
}

TEST_F(TutorialEnd, ASceneRestartedAtTheLastStepCanStillBeWon) {
  enter({{"TutorialIndex", 14}, {"Checkpoint", 2}, {"EnemyCount", 3}, {"EnemyKill", 3}});
  reload();
  EXPECT_TRUE(shows("Destroy them all!"));
  wait(6300);
  EXPECT_EQ(game("SceneScore"), Value(100));
}

}  // namespace
}  // namespace dx::testing
