#include <gtest/gtest.h>

#include <cmath>

#include "platform/script/actor.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

// The pound control is "Jump", with "Duck" held; "Force" 30.
SceneDesc poundSpec() {
  SceneDesc layout = heroMission({animationManagerUse(), onGroundUse(), jumpingUse(), groundPoundUse()});
  heroPlacement(layout).x = 300;
  return layout;
}

// Takes off and steps until "Is Jumping?" holds.
void jumpUp(SceneHarness& scene) {
  scene.step(5);
  scene.press("Jump");
  scene.step();
  scene.release("Jump");
  ASSERT_GT(scene.stepUntil([&] { return scene.heroFlag("Is Jumping?"); }, 20), 0);
  scene.step(2);
}

TEST(GroundPound, APoundDrivesTheHeroStraightDownAndShakesTheScreenOnLanding) {
  SceneHarness scene(poundSpec());
  scene.hero()->setActorValue("Facing Right?", true);
  jumpUp(scene);
  scene.hero()->setXVelocity(5);
  scene.step();
  const double vy = scene.hero()->getYVelocity();
  scene.press("Duck");
  scene.press("Jump");
  scene.step();
  EXPECT_TRUE(scene.heroFlag("Is Ground Pounding?"));
  EXPECT_EQ(scene.hero()->getAnimation(), "Pound Right");
  EXPECT_EQ(scene.hero()->getXVelocity(), 0);
  const double x = scene.hero()->getX();
  scene.step();
  EXPECT_NEAR(scene.hero()->getYVelocity(), vy + 30 + 2 * 0.6, 0.7);
  EXPECT_FALSE(scene.engine().camera().isShaking());
  ASSERT_GT(scene.stepUntil([&] { return scene.heroFlag("On Ground?"); }), 0);
  EXPECT_NEAR(scene.hero()->getX(), x, 1.0);
  EXPECT_TRUE(scene.engine().camera().isShaking());
  EXPECT_FALSE(scene.heroFlag("Is Ground Pounding?"));
}

TEST(GroundPound, NeedsAJumpInTheAirAndTheDownControl) {
  struct Case {
    const char* name;
    bool jump, duck;
  };
  for (const Case c : {Case{"without the down control", true, false}, Case{"on the ground", false, true}}) {
    SCOPED_TRACE(c.name);
    SceneHarness scene(poundSpec());
    if (c.jump)
      jumpUp(scene);
    else
      scene.step(5);
    if (c.duck) scene.press("Duck");
    scene.press("Jump");
    scene.step();
    EXPECT_FALSE(scene.heroFlag("Is Ground Pounding?"));
  }
}

// A pound pressed in any early step of a jump freezes the hero where it is; it never jumps
// back to where the previous jump ended (or to x = 0 before any jump).
TEST(GroundPound, APoundEarlyInAJumpNeverMovesTheHeroAway) {
  for (int offset = 2; offset <= 12; ++offset) {
    SCOPED_TRACE(offset);
    SceneHarness scene(poundSpec());
    scene.step(5);
    scene.hero()->setXVelocity(5);
    scene.press("Duck");
    scene.press("Jump");
    scene.step();
    scene.release("Jump");
    scene.step(offset - 2);
    scene.press("Jump");
    double x = scene.hero()->getX();
    for (int i = 0; i < 20; ++i) {
      scene.step();
      EXPECT_LT(std::abs(scene.hero()->getX() - x), 2.0) << "step " << i;
      x = scene.hero()->getX();
    }
  }
}

}  // namespace
}  // namespace dx::testing
