/*
 * Checks when the hero begins to fall, once after sliding off a ledge and once after a jump. Both
 * tests step the scene one step at a time until "Can Fall?" holds, then look for the fall
 * animation one step later.
 */
#include <gtest/gtest.h>

#include "platform/script/actor.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

// The floor ends at x = 160; a hero sliding right at 5 units/s leaves it after some 40 steps.
SceneDesc ledgeSpec() {
  SceneDesc layout = heroMission({animationManagerUse(), onGroundUse(), jumpingUse(), fallingUse()});
  // At 10 px per unit and 10 ms a step, 5 units/s is 0.5 px a step, so the 20 px to the edge take
  // 40 steps.
  heroPlacement(layout).x = 140;
  std::erase_if(layout.terrain, [](const Tile& t) { return t.col >= 10; });
  return layout;
}

bool canFall(SceneHarness& scene) { return isTrue(scene.heroAttribute("Falling", "Can Fall?")); }

TEST(Falling, LeavingALedgeFallsOnlyOnceMoreThan3PxBelowTheLastStandingHeight) {
  SceneHarness scene(ledgeSpec());
  scene.step(3);
  scene.hero()->setActorValue("Facing Right?", true);
  scene.hero()->setXVelocity(5);
  ASSERT_GT(scene.stepUntil([&] { return !scene.heroFlag("On Ground?"); }, 200), 0);
  // y grows downwards and is read at the hero's top edge, hence the floor top less the hero's
  // height.
  const double standing = kFloorTop - kHeroHeight;
  int airborne = 0;
  while (!canFall(scene) && airborne < 100) {
    EXPECT_LE(scene.hero()->getY(true), standing + 3);
    EXPECT_NE(scene.hero()->getAnimation(), "Fall Right");
    scene.step();
    ++airborne;
  }
  EXPECT_GT(airborne, 3);
  EXPECT_GT(scene.hero()->getY(true), standing + 3);
  scene.step();
  EXPECT_EQ(scene.hero()->getAnimation(), "Fall Right");
}

TEST(Falling, AJumpRisesWithoutFallingAndFallsFromItsApex) {
  SceneHarness scene(heroMission({animationManagerUse(), onGroundUse(), jumpingUse(), fallingUse()}));
  scene.hero()->setActorValue("Facing Right?", true);
  scene.step(5);
  scene.press("Jump");
  scene.step();
  scene.release("Jump");
  double previous = scene.hero()->getY(true);
  bool fell = false;
  for (int i = 0; i < 120 && !fell; ++i) {
    scene.step();
    const double y = scene.hero()->getY(true);
    // A smaller y than in the step before means the hero is still rising.
    if (y < previous) {
      EXPECT_FALSE(canFall(scene)) << "rising at step " << i;
    }
    fell = canFall(scene);
    previous = y;
  }
  EXPECT_TRUE(fell);
  scene.step();
  EXPECT_EQ(scene.hero()->getAnimation(), "Fall Right");  // falling ranks above jumping
  ASSERT_GT(scene.stepUntil([&] { return scene.heroFlag("On Ground?"); }), 0);
  scene.step();
  EXPECT_NE(scene.hero()->getAnimation(), "Fall Right");
}

}  // namespace
}  // namespace dx::testing
