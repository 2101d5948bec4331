/*
 * Runs the desktop walking script in small hero scenes and checks speed, facing, duck flag and
 * animation after a set number of steps. Tests let the hero settle where they need him standing,
 * then hold named controls or set actor values and step again, since controls are acted on during
 * steps. Events such as the spider attack act at once, during the shout. The ladder tests share a
 * fixture whose scene already holds a ladder at the hero's start. Speeds are negative to the left
 * and upwards.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/script/actor.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

std::vector<ScriptUse> walkingHero() { return {animationManagerUse(), onGroundUse(), walkingUse(), gunDoubleUse()}; }

TEST(Walking, HoldingRightPushesUpToTheWalkingSpeedAndThenStopsPushing) {
  SceneHarness scene(heroMission(walkingHero()));
  scene.step(10);
  scene.press("Right");
  std::vector<double> speeds;
  // Sixty steps are ample: at 0.85 a push, 24 pushes bring the speed to 20.4, and the remaining
  // steps show that it then stays put.
  for (int i = 0; i < 60; ++i) {
    scene.step();
    speeds.push_back(scene.hero()->getXVelocity());
  }
  // Each push adds 85 / mass × 0.01; the step that finds the speed at 20 pushes no more.
  for (size_t i = 1; i < speeds.size(); ++i) {
    const double gain = speeds[i] - speeds[i - 1];
    // A gain may only be nothing or one full push, so a partial push or any slowing between steps
    // fails the test.
    EXPECT_TRUE(std::abs(gain) < 1e-6 || std::abs(gain - 0.85) < 1e-6) << "step " << i << " gained " << gain;
  }
  ASSERT_FALSE(speeds.empty());
  EXPECT_GE(speeds.back(), 20);
  // The last push starts from below 20, so the speed can overshoot by less than one push.
  EXPECT_LT(speeds.back(), 20.85);
  EXPECT_TRUE(scene.heroFlag("Facing Right?"));
  EXPECT_EQ(scene.hero()->getAnimation(), "Walk Right");
}

TEST(Walking, WithLimitSpeedAnOverSpeedIsClampedToTheMaximum) {
  SceneHarness scene(heroMission(walkingHero()));
  scene.hero()->say("Walking", "_customBlock_LimitSpeed", {true});
  scene.step(10);
  scene.press("Right");
  // The speed starts above the limit. Without the limit the script merely stops pushing; with it
  // the excess is cut to exactly 20.
  scene.hero()->setXVelocity(26);
  scene.step(3);
  EXPECT_DOUBLE_EQ(scene.hero()->getXVelocity(), 20);
}

// Keys held for two steps from a standing start at x velocity 5, facing left, "duck" true.
struct Stance {
  std::vector<const char*> keys;
  // A Value and not a bool, because the empty Value is a third case: it matches neither the
  // reloading nor the not-reloading branch.
  Value reload;     // the gun's "RELOAD"
  double velocity;  // the x velocity afterwards
  bool facingRight, duck;
  const char* animation;
};

TEST(Walking, StancesFollowTheHeldControlsAndTheReload) {
  // Two steps are run per case, but only one push shows up in the speed, hence 5.85 and not 6.7.
  const double pushed = 5 + 0.85, kept = 5;
  const Stance cases[] = {
      {{}, false, kept, false, false, "Idle Left"},
      {{"Right"}, false, pushed, true, false, "Walk Right"},
      {{"Left"}, false, 5 - 0.85, false, false, "Walk Left"},
      {{"Right", "Left"}, false, kept, false, true, "Idle Right"},  // no push, no turn, no idle
      {{"Duck", "Right"}, false, 0, true, true, "Duck Right"},
      {{"Fire"}, false, 0, false, false, "Fire Left"},
      {{"Fire", "Right"}, false, pushed, true, false, "Walk Right"},  // walking and firing together
      {{}, true, 0, false, true, "Reload Right"},
      {{"Right"}, true, 0, true, true, "Reload Right"},      // turns while reloading
      {{"Right"}, Value(), kept, true, true, "Idle Right"},  // no gun: only turning
  };
  for (const Stance& c : cases) {
    std::string keys;
    for (const char* k : c.keys) keys += std::string(k) + " ";
    SCOPED_TRACE("keys: " + keys + "RELOAD " + toText(c.reload));
    SceneHarness scene(heroMission(walkingHero()));
    scene.step(10);  // settled on the floor, idle facing right
    // Facing and duck are set to the opposite of the settled state, so each row reveals which
    // flags its branch writes. With Right and Left held together, duck stays true and the settled
    // "Idle Right" remains, which shows that no branch ran.
    scene.hero()->setActorValue("Facing Right?", false);
    scene.hero()->setActorValue("duck", true);
    scene.hero()->setActorValue("RELOAD", c.reload);
    scene.hero()->setXVelocity(5);
    for (const char* k : c.keys) scene.press(k);
    scene.step(2);
    EXPECT_NEAR(scene.hero()->getXVelocity(), c.velocity, 1e-6);
    EXPECT_EQ(scene.heroFlag("Facing Right?"), c.facingRight);
    EXPECT_EQ(scene.heroFlag("duck"), c.duck);
    EXPECT_EQ(scene.hero()->getAnimation(), c.animation);
  }
}

TEST(Walking, ADisableStatusStopsEvenTurning) {
  ScriptUse walking = walkingUse();
  // The list names actor values; while a named one is true the script does nothing, not even turn
  // the hero. It is added to a copy of the script use before the scene is built.
  walking.values.push_back({"Disable Statuses", makeList({"Is Ducking?"})});
  SceneHarness scene(heroMission({animationManagerUse(), onGroundUse(), walking, gunDoubleUse()}));
  scene.step(10);
  // The text "true" has to count as true here, while the status is later cleared with a real bool.
  scene.hero()->setActorValue("Is Ducking?", "true");
  scene.press("Left");
  scene.step(5);
  EXPECT_TRUE(scene.heroFlag("Facing Right?"));
  EXPECT_NEAR(scene.hero()->getXVelocity(), 0, 1e-9);
  scene.hero()->setActorValue("Is Ducking?", false);
  // Left has been held all along, so clearing the status is enough for him to turn.
  scene.step(2);
  EXPECT_FALSE(scene.heroFlag("Facing Right?"));
}

// GoogleTest creates a new fixture object for each test, so the two ladder tests never share a
// scene.
class Climbing : public ::testing::Test {
 protected:
  // Static, because it runs while the fixture's member is being initialised and needs nothing from
  // the object.
  static SceneDesc ladderSpec() {
    SceneDesc layout = heroMission(walkingHero());
    layout.actors.push_back(placed(2, kLadderType, 100, kFloorTop - 64));
    return layout;
  }
  SceneHarness scene{ladderSpec()};
};

TEST_F(Climbing, TouchingALadderSwitchesGravityOffAndTheClimbControlsMoveTheHero) {
  scene.step(3);
  EXPECT_TRUE(scene.hero()->ignoresGravity());
  EXPECT_DOUBLE_EQ(scene.hero()->getXVelocity(), 0);
  EXPECT_DOUBLE_EQ(scene.hero()->getYVelocity(), -0.8);
  EXPECT_EQ(scene.hero()->getAnimation(), "Climb Idle");

  scene.press("Climb");
  scene.step();
  EXPECT_DOUBLE_EQ(scene.hero()->getYVelocity(), -11);
  EXPECT_EQ(scene.hero()->getAnimation(), "Climb");
  scene.press("Duck");  // the later control wins
  scene.step();
  EXPECT_DOUBLE_EQ(scene.hero()->getYVelocity(), 11);
  // Both vertical controls are let go first, so the sideways speed of 6 and the slight rise of -1
  // come from Right alone.
  scene.release("Climb");
  scene.release("Duck");
  scene.press("Right");
  scene.step();
  EXPECT_DOUBLE_EQ(scene.hero()->getXVelocity(), 6);
  EXPECT_DOUBLE_EQ(scene.hero()->getYVelocity(), -1);
}

TEST_F(Climbing, LeavingTheLadderSwitchesGravityBackOnAndWalkingResumes) {
  scene.step(3);
  ASSERT_TRUE(scene.hero()->ignoresGravity());
  // The ladder stands at x 100. The hero is put down clear of it and at standing height, so he can
  // walk without falling first.
  scene.hero()->setXY(400, kFloorTop - kHeroHeight, true);
  scene.step(3);
  EXPECT_FALSE(scene.hero()->ignoresGravity());
  scene.press("Right");
  scene.step(3);
  // One push gives only 0.85, so passing 1 takes at least two and proves that walking really goes
  // on.
  EXPECT_GT(scene.hero()->getXVelocity(), 1);
}

TEST(Walking, ASpiderAttackOnTheGroundStopsTheHeroForGood) {
  SceneHarness scene(heroMission(walkingHero()));
  scene.step(10);
  scene.hero()->setXVelocity(7);
  scene.hero()->shout("_customEvent_SpiderAttack");
  EXPECT_DOUBLE_EQ(scene.hero()->getXVelocity(), 0);
  EXPECT_EQ(scene.hero()->getAnimation(), "Death");
  // Ten steps of holding Right would normally add several pushes of 0.85; none may arrive after
  // the attack.
  scene.press("Right");
  scene.step(10);
  EXPECT_NEAR(scene.hero()->getXVelocity(), 0, 1e-9);
}

TEST(Walking, ASpiderAttackInTheAirLeavesTheSpeedButEndsWalking) {
  SceneDesc layout = heroMission(walkingHero());
  heroPlacement(layout).y = 100;
  SceneHarness scene(layout);
  // A single step keeps the hero well above the floor when the attack comes.
  scene.step();
  scene.hero()->setXVelocity(7);
  scene.hero()->shout("_customEvent_SpiderAttack");
  EXPECT_DOUBLE_EQ(scene.hero()->getXVelocity(), 7);
  EXPECT_NE(scene.hero()->getAnimation(), "Death");
  scene.press("Left");
  scene.step(5);
  // Exactly 7 after five steps with Left held: a walking script still at work would have pushed
  // the speed down.
  EXPECT_DOUBLE_EQ(scene.hero()->getXVelocity(), 7);
}

}  // namespace
}  // namespace dx::testing
