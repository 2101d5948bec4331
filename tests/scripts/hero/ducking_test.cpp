#include <gtest/gtest.h>

#include "platform/script/actor.h"
#include "support/hero_scene.h"

namespace dx::testing {
namespace {

TEST(Ducking, DuckingInTheAirBeatsTheFallAndLettingGoBringsItBack) {
  HeroSceneSpec layout = heroSpec({animationManagerUse(), onGroundUse(), fallingUse(), duckingUse()});
  layout.heroY = 60;
  HeroScene scene(layout);
  scene.hero()->setActorValue("Facing Right?", true);
  scene.step(20);
  ASSERT_EQ(scene.hero()->getAnimation(), "Fall Right");
  scene.press("Duck");
  scene.step();
  EXPECT_TRUE(scene.flag("Is Ducking?"));
  EXPECT_EQ(scene.hero()->getAnimation(), "Duck Right");
  scene.hero()->setActorValue("Facing Right?", false);
  scene.step();
  EXPECT_EQ(scene.hero()->getAnimation(), "Duck Left");
  scene.release("Duck");
  scene.step();
  EXPECT_FALSE(scene.flag("Is Ducking?"));
  scene.step();  // falling asks before ducking clears, so the fall shows from the next step
  EXPECT_EQ(scene.hero()->getAnimation(), "Fall Left");
}

}  // namespace
}  // namespace dx::testing
