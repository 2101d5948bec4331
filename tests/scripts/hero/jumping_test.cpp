/*
 * Plays the hero's jump from take-off to landing in steps of 10 ms. jumpSpec builds the mission
 * with the animation, ground and jump behaviours; a test then presses or releases Jump, steps the
 * harness and reads speed, height and flags back. On the ground a press acts in the step that
 * follows it, so the checks depend on the exact number of steps between input and reading. Since y
 * grows downward, a rise is a negative speed and a smaller y.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "platform/script/actor.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

constexpr double kGravityPerStep = 0.6;     // 60 units/s² over 10 ms
constexpr double kPhysicsPrecision = 1e-4;  // the physics keeps single-precision speeds

// The scene switch for sound effects; enabled, it lets the jump sound play.
class PlaySfxSwitch : public SceneScript {
 public:
  using SceneScript::SceneScript;
};

// The switch class is registered either way, but only a scene script made from it lets the sound
// play. Without it the take-off itself must stay the same.
SceneDesc jumpSpec(bool withSoundSwitch = true) {
  SceneDesc layout = heroMission({animationManagerUse(), onGroundUse(), jumpingUse()});
  layout.prepare.push_back([](SceneHarness& h) { h.registry.add<PlaySfxSwitch>("TestPlaySfxSwitch"); });
  if (withSoundSwitch) layout.scripts.push_back(ScriptUse{"TestPlaySfxSwitch", "PlaySFX", true, {}});
  return layout;
}

int jumpSoundsPlayed(SceneHarness& scene) {
  const std::vector<int> played = scene.played();
  return static_cast<int>(std::count(played.begin(), played.end(), kJumpSound));
}

// Presses Jump, holds it for the given steps, releases it and returns the highest point.
double peakOfJump(SceneHarness& scene, int holdSteps) {
  scene.press("Jump");
  scene.step(holdSteps);
  scene.release("Jump");
  // Starting from the height at release keeps a peak that was already reached; 150 more steps give
  // the jump 1.5 s to turn.
  double top = scene.hero()->getY();
  for (int i = 0; i < 150; ++i) {
    scene.step();
    top = std::min(top, scene.hero()->getY());
  }
  return top;
}

TEST(Jumping, APressOnTheGroundTakesOffWithTheJumpForceAndItsSound) {
  SceneHarness scene(jumpSpec());
  scene.hero()->setActorValue("Facing Right?", true);
  scene.step(5);
  scene.press("Jump");
  scene.step();
  EXPECT_DOUBLE_EQ(scene.hero()->getYVelocity(), -35);
  EXPECT_EQ(jumpSoundsPlayed(scene), 1);
  EXPECT_FALSE(scene.heroFlag("Is Jumping?"));
  EXPECT_GT(scene.stepUntil([&] { return scene.heroFlag("Is Jumping?"); }, 10), 0);  // 75 ms later
  EXPECT_EQ(scene.hero()->getAnimation(), "Jump Right");
}

TEST(Jumping, TakesOffSilentlyWithoutTheSoundSwitch) {
  SceneHarness scene(jumpSpec(false));
  scene.step(5);
  scene.press("Jump");
  scene.step();
  EXPECT_DOUBLE_EQ(scene.hero()->getYVelocity(), -35);
  EXPECT_EQ(jumpSoundsPlayed(scene), 0);
}

TEST(Jumping, AControlHeldSinceTheSceneStartDoesNotJumpUntilPressedAgain) {
  SceneHarness scene(jumpSpec());
  scene.press("Jump");
  scene.step(40);
  EXPECT_NEAR(scene.hero()->getY(), kFloorTop - kHeroHeight, 0.5);
  scene.release("Jump");
  scene.step(2);
  scene.press("Jump");
  scene.step();
  EXPECT_DOUBLE_EQ(scene.hero()->getYVelocity(), -35);
}

TEST(Jumping, HoldingGoesHigherThanATapAndLandingWhileHeldDoesNotJumpAgain) {
  SceneHarness tap(jumpSpec()), hold(jumpSpec());
  tap.step(5);
  hold.step(5);
  const double tapTop = peakOfJump(tap, 1);
  EXPECT_LT(tapTop, kFloorTop - kHeroHeight - 50);
  // Held through the landing: the hero stays down until the control is pressed anew.
  hold.press("Jump");
  hold.step(30);
  double holdTop = hold.hero()->getY();
  for (int i = 0; i < 200; ++i) {
    hold.step();
    holdTop = std::min(holdTop, hold.hero()->getY());
  }
  EXPECT_LT(holdTop, tapTop - 3);
  EXPECT_TRUE(hold.heroFlag("On Ground?"));
  EXPECT_NEAR(hold.hero()->getY(), kFloorTop - kHeroHeight, 0.5);
}

TEST(Jumping, LettingGoWhileRisingCutsTheSpeedOnceButNotInTheFirst75Ms) {
  struct Case {
    int holdSteps;
    bool cut;
  };
  // Three steps are 30 ms, inside the 75 ms window; fifteen are 150 ms, past it.
  for (const Case c : {Case{3, false}, Case{15, true}}) {
    SCOPED_TRACE(c.holdSteps);
    SceneHarness scene(jumpSpec());
    scene.step(5);
    scene.press("Jump");
    scene.step(c.holdSteps);
    const double before = scene.hero()->getYVelocity();
    ASSERT_LT(before, -5);
    scene.release("Jump");
    scene.step();
    // Gravity is added before the cut: a release at -20 gives (-20 + 0.6) * 0.75 = -14.55, and the
    // step after it -13.95. A second cut would show there.
    const double expected = c.cut ? (before + kGravityPerStep) * 0.75 : before + kGravityPerStep;
    EXPECT_NEAR(scene.hero()->getYVelocity(), expected, kPhysicsPrecision);
    scene.step();
    EXPECT_NEAR(scene.hero()->getYVelocity(), expected + kGravityPerStep, kPhysicsPrecision);  // only once
  }
}

TEST(Jumping, APressShortlyBeforeLandingJumpsInTheLandingStep) {
  auto dropped = [] {
    SceneDesc layout = jumpSpec();
    heroPlacement(layout).y = 120;
    return layout;
  };
  // A hero without input measures the landing step first, so that each case can place its press a
  // known time before it. A fall of more than 30 steps keeps even the earliest press after the
  // scene start.
  SceneHarness probe(dropped());
  const int landing = probe.stepUntil([&] { return probe.heroFlag("On Ground?"); });
  ASSERT_GT(landing, 30);
  struct Case {
    int stepsBefore;
    bool jumps;
  };
  // A press 100 ms ahead is remembered until the landing; one 200 ms ahead is forgotten.
  for (const Case c : {Case{10, true}, Case{20, false}}) {
    SCOPED_TRACE(c.stepsBefore);
    SceneHarness scene(dropped());
    scene.step(landing - c.stepsBefore);
    scene.press("Jump");
    scene.step(c.stepsBefore);
    ASSERT_TRUE(scene.heroFlag("On Ground?"));
    EXPECT_EQ(scene.hero()->getYVelocity() == -35, c.jumps);
  }
}

TEST(Jumping, ALadderEventEndsTheJumpStateInTheNextStep) {
  SceneHarness scene(jumpSpec());
  scene.step(5);
  scene.press("Jump");
  // Twelve steps are 120 ms, beyond the 75 ms after which the jump state is raised.
  scene.step(12);
  ASSERT_TRUE(scene.heroFlag("Is Jumping?"));
  scene.hero()->shout("_customEvent_LADDER");
  scene.step();
  EXPECT_FALSE(scene.heroFlag("Is Jumping?"));
}

}  // namespace
}  // namespace dx::testing
