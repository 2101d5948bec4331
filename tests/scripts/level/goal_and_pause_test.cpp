// The goal with the hostage's speech and the cage, the hostages' looks, and the freeze of
// "Hide When Paused".
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "platform/input/device_event.h"
#include "platform/input/input.h"
#include "scripts/level/mission_fixture.h"

namespace dx::testing {
namespace {

// These numbers are of different kinds: a region, two actors and a sound.
constexpr int kGoalRegion = 2, kCage = 901, kGuard = 904, kScientist = 1304;

// Runs the goal behaviour together with Scene Logic, which makes the actual switch to the tally.
// The goal freezes the hero after 100 ms, lets the speech play and then hands over, so the tests
// measure the steps between entry and switch.
class Goal : public MissionTest {
 protected:
  void startGoal(std::vector<std::pair<std::string, Value>> values) {
    std::vector<std::pair<std::string, Value>> all = {
        {"Goal Region", kGoalRegion}, {"Speaker Sound", 1300}, {"Cage", kCage}, {"Enemy Kill", kGuard}};
    // A test's own values come after the common ones, so where both name an attribute, such as
    // "Speaker Sound", the later entry has to win.
    all.insert(all.end(), values.begin(), values.end());
    SceneData& d = mission(
        39, "01",
        {scriptUse("Design_710_710_SceneLogic", "Scene Logic"), scriptUse("Design_725_725_Plotter", "Goal", all)});
    d.regions.push_back(RegionDef{kGoalRegion, "Goal", 800, 200, 64, 64});
    place(d, 1, kHero, 40, 200);
    place(d, kCage, 1056, 820, 230);
    place(d, kGuard, kEnemy, 400, 200);
    start(39);
    // Drops what the start played, so that played() lists only the goal's and the cage's sounds.
    clearSounds();
  }

 public:
  void intoGoal(const ActorRef& a) {
    a->setXY(810, 210);
    step(1);
  }
  ActorRef hero() { return actor(1); }
};

TEST_F(Goal, TheHeroAtTheGoalFreezesVanishesAndTheHostageSpeaksOverLowMusic) {
  startGoal({});
  intoGoal(hero());
  step(10);
  EXPECT_EQ(game("IsPaused"), Value(true));
  EXPECT_FALSE(hero()->isBehaviorEnabled("Walking"));
  EXPECT_EQ(hero()->getAlpha(), 0);
  EXPECT_EQ(played(), std::vector<int>{1300});
  // Channel 1 carries the speech, and channel 0, the music, is turned down to 0.25 beneath it.
  EXPECT_EQ(volumes(1), std::vector<double>{0.55});
  EXPECT_EQ(volumes(0), std::vector<double>{0.25});
  EXPECT_EQ(currentScene(), 39);
  EXPECT_GE(stepInto(kTally), 0);
}

// Steps from the entry to the switch: 100 ms to freeze, the speech, then Scene Logic's 200 ms.
long stepsToTally(Goal& t) {
  t.intoGoal(t.hero());
  // Read after the step that noticed the entry, so that step is not part of the result.
  long entered = t.engine().stepCount();
  t.stepUntil([&] { return !t.switches().empty(); }, 2000);
  // The step comes from the switch's own record; -1 stands for no switch within the limit and
  // fails the callers' comparisons.
  return t.switches().empty() ? -1 : t.switches()[0].step - entered;
}

TEST_F(Goal, TheScientistsLongSpeechIsHeardToItsEndBeforeTheGoal) {
  startGoal({{"Speaker Sound", kScientist}});
  // 10 steps to the freeze, 1219 for the speech and 20 for Scene Logic make 1249; the tolerance of
  // 2 allows for timers that start a step later.
  EXPECT_NEAR(stepsToTally(*this), 10 + 1219 + 20, 2);
}

TEST_F(Goal, ASoundThatIsNoHostagesVoiceLastsNothing) {
  // The sound is present in the resources, so the wait is left out because of its number and not
  // because it could not be found.
  resources.sounds[1056] = Sound{1056, "not a voice", "", 100};
  startGoal({{"Speaker Sound", 1056}});
  EXPECT_NEAR(stepsToTally(*this), 10 + 20, 2);
}

TEST_F(Goal, WithoutTheSpeechTheGoalComesAsTheHeroFreezes) {
  startGoal({{"End Speak ?", false}});
  intoGoal(hero());
  step(10 + 20 + 1);
  EXPECT_TRUE(played().empty());
  EXPECT_EQ(switches().size(), 1u);
}

TEST_F(Goal, AnEnemyAtTheGoalChangesNothingAndASecondEntrySpeaksOnce) {
  startGoal({});
  intoGoal(actor(kGuard));
  step(20);
  EXPECT_EQ(game("IsPaused"), Value(false));
  intoGoal(hero());
  step(15);
  hero()->setXY(40, 200);
  // The hero has to be seen outside the region before he returns, or the second move would not be
  // a new entry.
  step(2);
  intoGoal(hero());
  step(15);
  EXPECT_EQ(played(), std::vector<int>{1300});
}

TEST_F(Goal, TheCageFadesAndGoesWhenTheChosenEnemyDies) {
  startGoal({{"Has Cage ?", true}});
  engine().recycleActor(actor(kGuard));
  step(100);
  EXPECT_NEAR(actor(kCage)->getAlpha(), 0.5, 0.01) << "half way through the two-second fade";
  EXPECT_TRUE(actor(kCage)->isAlive());
  // 201 steps in all, just past the end of the two-second fade; the cage is removed only then, not
  // when the enemy dies.
  step(101);
  EXPECT_FALSE(actor(kCage)->isAlive());
  EXPECT_EQ(played(), std::vector<int>{1224});
}

TEST_F(Goal, AMissionWithoutACageKeepsItWhenTheChosenEnemyDies) {
  startGoal({{"Has Cage ?", false}});
  engine().recycleActor(actor(kGuard));
  // Longer than the 201 steps in which a cage would have faded and gone.
  step(300);
  EXPECT_TRUE(actor(kCage)->isAlive());
  EXPECT_TRUE(played().empty());
}

class Hostages : public MissionTest {
 protected:
  void startWithLook(int look) {
    // The chooser sits on an actor of its own, while the look it picks applies to the other
    // actors, the hostages.
    addType(1085, 8, 8, 9).scripts = {
        scriptUse("Design_778_778_HostageChooser", "Hostage Chooser", {{"Hostage", look}})};
    SceneData& d = mission(39, "01", {});
    place(d, 1, kHostage, 100, 200);
    place(d, 2, kHostage, 200, 200);
    place(d, 3, 1085, 300, 200);
    start(39);
  }
};

TEST_F(Hostages, LookThreeDressesEveryHostageAsM1) {
  startWithLook(3);
  EXPECT_EQ(actor(1)->getAnimation(), "M1");
  EXPECT_EQ(actor(2)->getAnimation(), "M1");
}

TEST_F(Hostages, LookFiveChangesNothing) {
  startWithLook(5);
  EXPECT_EQ(actor(1)->getAnimation(), "idle");
}

// Gives the hero and an enemy the freezing behaviour and plays the pause switch's part by hand:
// "IsPaused" is set first, then the key is pressed, and the carriers read the value 10 steps
// later.
class Pause : public MissionTest {
 protected:
  // Despite the name, nothing is paused yet when this returns. The behaviour is added to the types
  // before the start, beside the scripts they already have, since those are what the pause
  // switches off.
  void startPaused() {
    bind("P", 80);
    resources.types[kHero].scripts.push_back(scriptUse("Design_735_735_HideWhenPaused", "Hide When Paused"));
    resources.types[kEnemy].scripts.push_back(scriptUse("Design_735_735_HideWhenPaused", "Hide When Paused"));
    SceneData& d = mission(39, "01", {});
    place(d, 1, kHero, 40, 200);
    place(d, 2, kEnemy, 200, 200);
    start(39);
  }
  // What the pause switch does to "IsPaused" on "P", then the key itself.
  void pressP(bool paused) {
    // The value must be in place before the key, because the press only makes the carriers read it
    // again.
    setGame("IsPaused", paused);
    tap("P");
  }
  bool sceneOn(const char* name) { return engine().sceneBehavior(name)->isEnabled(); }
  // A press and release of a button of the first pad, one step apart.
  void padButton(const std::string& button) {
    DeviceEvent e;
    e.type = DeviceEvent::Type::PadDown;
    e.pad = button;
    engine().input().queue(e);
    step(1);
    e.type = DeviceEvent::Type::PadUp;
    // The release is only queued here and takes effect in the caller's next step.
    engine().input().queue(e);
  }
};

TEST_F(Pause, PAMomentLaterFreezesEveryCarrierAndTheSoundSwitches) {
  startPaused();
  pressP(true);
  EXPECT_TRUE(actor(1)->isBehaviorEnabled("Walking")) << "not yet";
  step(10);
  EXPECT_FALSE(actor(1)->isBehaviorEnabled("Walking"));
  EXPECT_FALSE(actor(1)->isBehaviorEnabled("Jumping"));
  EXPECT_FALSE(actor(2)->isBehaviorEnabled("Enemy AI"));
  EXPECT_FALSE(sceneOn("PlayMusic"));
  EXPECT_FALSE(sceneOn("PlaySFX"));
  EXPECT_EQ(game("PlayMusic"), Value(false));
  EXPECT_EQ(game("PlaySFX"), Value(false));
  pressP(false);
  step(10);
  EXPECT_TRUE(actor(1)->isBehaviorEnabled("Walking"));
  EXPECT_TRUE(actor(2)->isBehaviorEnabled("Enemy AI"));
  EXPECT_TRUE(sceneOn("PlayMusic"));
  EXPECT_EQ(game("PlaySFX"), Value(true));
}

TEST_F(Pause, APausedCarrierStandsWhereItWasAndGoesOnAtItsSpeedWhenResumed) {
  // A switched-off walk or AI leaves its speed on the body; the pause must not let it drift.
  startPaused();
  struct Case {
    int id;
    double vx, vy;  // units a second: a step moves a tenth of a pixel per unit
  };
  const Case cases[] = {{1, 3, 0}, {2, -6, 2}};
  for (const Case& c : cases) actor(c.id)->setXVelocity(c.vx), actor(c.id)->setYVelocity(c.vy);
  step(20);
  pressP(true);  // "P" is down in step 21; the carriers re-read "IsPaused" early in step 31
  step(8);
  // Guards the step arithmetic: 20 steps, 2 for the key and 8 more. Step 30 is the last in which
  // the carriers still move, so their positions are taken here.
  ASSERT_EQ(engine().stepCount(), 30);
  std::map<int, std::pair<double, double>> at30;
  for (const Case& c : cases) at30[c.id] = {actor(c.id)->getX(), actor(c.id)->getY()};
  // Long enough for a drift to show: at 0.3 pixel a step the hero would be some 90 pixels away by
  // step 331.
  step(301);
  for (const Case& c : cases) {
    SCOPED_TRACE("actor " + std::to_string(c.id) + " through step 331");
    EXPECT_TRUE(actor(c.id)->isHeldStill());
    EXPECT_DOUBLE_EQ(actor(c.id)->getX(), at30[c.id].first);
    EXPECT_DOUBLE_EQ(actor(c.id)->getY(), at30[c.id].second);
  }
  pressP(false);  // down in step 332, resumed early in step 342
  step(9);
  ASSERT_EQ(engine().stepCount(), 342);
  for (const Case& c : cases) {
    SCOPED_TRACE("actor " + std::to_string(c.id) + " in step 342");
    EXPECT_FALSE(actor(c.id)->isHeldStill());
    EXPECT_NEAR(actor(c.id)->getXVelocity(), c.vx, 1e-4);
    EXPECT_NEAR(actor(c.id)->getYVelocity(), c.vy, 1e-4);
    // For the hero this is 3 * 0.1 = 0.3 pixel: the old speed applies again from the very step of
    // the resume.
    EXPECT_NEAR(actor(c.id)->getX(), at30[c.id].first + c.vx * 0.1, 1e-3) << "one step on from where it stood";
    EXPECT_NEAR(actor(c.id)->getY(), at30[c.id].second + c.vy * 0.1, 1e-3);
  }
}

TEST_F(Pause, TheResumeWakesWhatWasAsleepBeforeAndSwitchesSoundOn) {
  startPaused();
  // The enemy's AI is switched off without any pause, so the resume plainly wakes it without
  // asking what was on before. The music, off as well, comes back the same way.
  actor(2)->disableBehavior("Enemy AI");
  setGame("PlayMusic", false);
  pressP(false);
  step(10);
  EXPECT_TRUE(actor(2)->isBehaviorEnabled("Enemy AI"));
  EXPECT_EQ(game("PlayMusic"), Value(true));
}

TEST_F(Pause, OnlyThePadStartButtonsRereadThePauseAndTheyStillDoOnTouchBuilds) {
  startPaused();
  setGame("IsMobile", true);
  engine().input().enableJoystick();
  // The pause is already set, so a button that caused a reading would freeze the hero; he keeps
  // walking after "0, 6" and "0, 9".
  setGame("IsPaused", true);
  for (const char* button : {"0, 6", "0, 9"}) {
    padButton(button);
    step(11);
    EXPECT_TRUE(actor(1)->isBehaviorEnabled("Walking")) << button;
  }
  padButton("0, 7");
  step(11);
  EXPECT_FALSE(actor(1)->isBehaviorEnabled("Walking"));
}

TEST_F(Pause, PIsIgnoredOnTouchBuilds) {
  startPaused();
  // On a touch build the key has no effect even though "IsPaused" is true, while the pad's start
  // button in the test above still freezes him.
  setGame("IsMobile", true);
  pressP(true);
  step(10);
  EXPECT_TRUE(actor(1)->isBehaviorEnabled("Walking"));
}

TEST_F(Pause, AnActorAsleepOffScreenIsNotFrozen) {
  startPaused();
  // Switches off the enemy's freezing behaviour, as sleep would, so nothing on that actor answers
  // the key and its AI stays on.
  engine().disableBehavior(actor(2)->behavior("Hide When Paused"));
  pressP(true);
  step(10);
  EXPECT_FALSE(actor(1)->isBehaviorEnabled("Walking"));
  EXPECT_TRUE(actor(2)->isBehaviorEnabled("Enemy AI"));
}

}  // namespace
}  // namespace dx::testing
