/*
 * Checks that ducking takes the animation from falling, follows a change of facing and gives the
 * animation back after release.
 */
#include <gtest/gtest.h>

#include "platform/script/actor.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

TEST(Ducking, DuckingInTheAirBeatsTheFallAndLettingGoBringsItBack) {
  SceneDesc layout = heroMission({animationManagerUse(), onGroundUse(), fallingUse(), duckingUse()});
  // Starting at y = 60 keeps the hero in the air for all 24 steps, so landing cannot end the fall
  // early.
  heroPlacement(layout).y = 60;
  SceneHarness scene(layout);
  scene.hero()->setActorValue("Facing Right?", true);
  scene.step(20);
  ASSERT_EQ(scene.hero()->getAnimation(), "Fall Right");
  scene.press("Duck");
  scene.step();
  EXPECT_TRUE(scene.heroFlag("Is Ducking?"));
  EXPECT_EQ(scene.hero()->getAnimation(), "Duck Right");
  scene.hero()->setActorValue("Facing Right?", false);
  scene.step();
  EXPECT_EQ(scene.hero()->getAnimation(), "Duck Left");
  scene.release("Duck");
  scene.step();
  EXPECT_FALSE(scene.heroFlag("Is Ducking?"));
  scene.step();  // falling asks before ducking clears, so the fall shows from the next step
  EXPECT_EQ(scene.hero()->getAnimation(), "Fall Left");
}

}  // namespace
}  // namespace dx::testing
