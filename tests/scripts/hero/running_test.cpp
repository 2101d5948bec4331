/*
 * Tests the run as a change to the walk: while it is held, the limits stored in the Walking
 * behaviour are raised, and on release they are put back. The tests therefore press keys, step,
 * and read Walking's values next to the hero's speed, flags and animation. The speed limit goes
 * from 20 for walking to 25 and then 35 for the full run, and a run begins only on the ground.
 */
#include <gtest/gtest.h>

#include "platform/script/actor.h"
#include "scripts/hero/Design_497_497_Running.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

// The gun belongs here because Walking does not move the hero without a gun's "RELOAD".
SceneDesc runSpec(bool canSlide = true) {
  ScriptUse running = runningUse();
  running.values.push_back({"Can Slide?", canSlide});
  return heroMission({animationManagerUse(), onGroundUse(), walkingUse(), running, gunDoubleUse()});
}

double walkingValue(SceneHarness& scene, const char* name) { return asNumber(scene.heroAttribute("Walking", name)); }

TEST(Running, AHeldRunRaisesWalkingsLimitsInTwoPhasesAndReleasingRestoresThem) {
  SceneHarness scene(runSpec());
  scene.step(5);
  scene.press("SHIFT");
  scene.press("Right");
  scene.step();
  EXPECT_TRUE(scene.heroFlag("Is Running?"));
  EXPECT_EQ(walkingValue(scene, "Acceleration"), 100);
  EXPECT_EQ(walkingValue(scene, "Max Walking Speed"), 25);
  scene.step(2);
  EXPECT_EQ(scene.hero()->getAnimation(), "Run Right");

  // Forty steps at or above the mid speed open the full run.
  const int fullRun = scene.stepUntil([&] { return walkingValue(scene, "Max Walking Speed") == 35; });
  // More than forty, as the speed must climb to the mid speed before the forty steps begin to
  // count.
  ASSERT_GT(fullRun, 40);
  scene.step();
  EXPECT_EQ(scene.hero()->getAnimation(), "Full Run Right");
  scene.step(40);
  EXPECT_GE(scene.hero()->getXVelocity(), 35);

  scene.release("SHIFT");
  scene.step(2);  // walking asks before running clears, so its animation shows a step later
  EXPECT_FALSE(scene.heroFlag("Is Running?"));
  EXPECT_EQ(walkingValue(scene, "Acceleration"), 85);
  EXPECT_EQ(walkingValue(scene, "Max Walking Speed"), 20);
  EXPECT_EQ(asNumber(scene.heroAttribute("Running", "Elapsed Time")), 0);
  EXPECT_EQ(scene.hero()->getAnimation(), "Walk Right");
}

TEST(Running, ARunPressedInTheAirStartsOnlyOnLanding) {
  SceneDesc layout = runSpec();
  heroPlacement(layout).y = 150;
  SceneHarness scene(layout);
  scene.press("SHIFT");
  scene.step(3);
  // Still the walking limit: the press is not lost but waits for the ground.
  EXPECT_EQ(walkingValue(scene, "Max Walking Speed"), 20);
  ASSERT_GT(scene.stepUntil([&] { return scene.heroFlag("On Ground?"); }), 0);
  scene.step();
  EXPECT_EQ(walkingValue(scene, "Max Walking Speed"), 25);
  EXPECT_FALSE(scene.heroFlag("Is Running?"));  // no direction held
}

struct Slip {
  double velocity;
  bool canSlide;
  const char* animation;
};

TEST(Running, FacingRightWhileStillMovingLeftSlips) {
  // The slip begins somewhere between -0.5 and -1; with sliding off, even -3 shows the plain run.
  const Slip cases[] = {{-1, true, "Slip Right"}, {-0.5, true, "Run Right"}, {-3, false, "Run Right"}};
  for (const Slip& c : cases) {
    SCOPED_TRACE(c.velocity);
    SceneHarness scene(runSpec(c.canSlide));
    scene.hero()->say("Walking", "_customBlock_PreventWalk", {true});  // keep the speed as set
    scene.step(5);
    scene.press("SHIFT");
    scene.press("Right");
    scene.step(2);
    scene.hero()->setXVelocity(c.velocity);
    // The event picks the animation at once, without a step that could change the speed just set.
    scene.hero()->shout("_customEvent_SetAnimation");
    EXPECT_EQ(scene.hero()->getAnimation(), c.animation);
  }
}

TEST(Running, PreventRunningFreezesTheRunWithItsSpeedsInWalking) {
  SceneHarness scene(runSpec());
  scene.step(5);
  scene.press("SHIFT");
  scene.press("Right");
  scene.step(3);
  auto& running = scene.heroBehaviour<Design_497_497_Running>("Running");
  running._PreventRunning = true;
  scene.release("SHIFT");
  // The release has no effect while frozen, yet the first step after thawing restores 20 without
  // another key event.
  scene.step(3);
  EXPECT_EQ(walkingValue(scene, "Max Walking Speed"), 25);
  running._PreventRunning = false;
  scene.step();
  EXPECT_EQ(walkingValue(scene, "Max Walking Speed"), 20);
}

}  // namespace
}  // namespace dx::testing
