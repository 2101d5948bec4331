/*
 * Checks that the class names scenes use for their scripts are known after a single registration
 * call. A fresh registry is filled by registerHeroScripts and then asked for each name in turn. No
 * script is run here; only the presence of the names is compared.
 */
#include <gtest/gtest.h>

#include "platform/script/class_registry.h"
#include "scripts/register_scripts.h"

namespace dx {
namespace {

TEST(RegisterHeroScripts, EveryMovementAndCombatClassIsCreatedByItsFullName) {
  ClassRegistry registry;
  registerHeroScripts(registry);
  // The full name matters: several classes share the prefix Design_682_682 and differ only in what
  // follows it. A failure prints the name that is missing.
  for (const char* name : {"Design_495_495_AnimationManager",
                           "Design_504_504_Walking",
                           "Design_500_500_OnGround",
                           "Design_498_498_Jumping",
                           "Design_502_502_Falling",
                           "Design_499_499_Slowdown",
                           "Design_497_497_Running",
                           "Design_503_503_Ducking",
                           "Design_507_507_GroundPound",
                           "Design_508_508_SmoothCamera",
                           "Design_509_509_UpdatePlayerPosition",
                           "Design_218_218_CreateTracer",
                           "Design_549_549_ClimbLadder",
                           "Design_833_833_GunLogic",
                           "Design_682_682_HealthManagerHero",
                           "Design_519_519_DieinPit2",
                           "Design_225_225_ReloadSceneonDeath",
                           "Design_247_247_ReloadSceneOnActorDeath",
                           "Design_279_279_ReturntoMainSceneAfterTime",
                           "Design_682_682_HEROSpawner",
                           "Design_682_682_ThrowExplosive",
                           "Design_694_694_GrenadePickup",
                           "Design_785_785_Recon",
                           "Design_682_682_WalkingMobile",
                           "Design_682_682_JumpingMobile"})
    EXPECT_TRUE(registry.has(name)) << name;
  // Equal to the length of the list above, so a class registered in addition fails here until it
  // is listed too.
  EXPECT_EQ(registry.names().size(), 25u);
}

}  // namespace
}  // namespace dx
