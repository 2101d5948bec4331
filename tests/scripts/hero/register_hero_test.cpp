#include "scripts/hero/register_hero.h"

#include <gtest/gtest.h>

#include "platform/script/class_registry.h"

namespace dx {
namespace {

TEST(RegisterHeroScripts, EveryMovementClassIsCreatedByItsFullName) {
  ClassRegistry registry;
  registerHeroScripts(registry);
  for (const char* name :
       {"Design_495_495_AnimationManager", "Design_504_504_Walking", "Design_500_500_OnGround",
        "Design_498_498_Jumping", "Design_502_502_Falling", "Design_499_499_Slowdown", "Design_497_497_Running",
        "Design_503_503_Ducking", "Design_507_507_GroundPound", "Design_508_508_SmoothCamera",
        "Design_509_509_UpdatePlayerPosition", "Design_218_218_CreateTracer", "Design_549_549_ClimbLadder"})
    EXPECT_TRUE(registry.has(name)) << name;
  EXPECT_EQ(registry.names().size(), 13u);
}

}  // namespace
}  // namespace dx
