#include <gtest/gtest.h>

#include "platform/script/class_registry.h"
#include "scripts/register_scripts.h"

namespace dx {
namespace {

TEST(RegisterLevelScripts, EveryUtilityAndTheMenuButtonIsCreatedByItsFullName) {
  ClassRegistry registry;
  registerLevelScripts(registry);
  for (const char* name :
       {"Design_123_123_AlwaysSimulate", "Design_286_286_SpriteVisibility", "Design_288_288_InvisibleSprite",
        "Design_552_552_Elevatormovementvertical", "Design_682_682_ShowSceneName", "Design_781_781_BackgroundApp",
        "Design_413_413_MenuButton"})
    EXPECT_TRUE(registry.has(name)) << name;
  EXPECT_EQ(registry.names().size(), 7u);
}

}  // namespace
}  // namespace dx
