/*
 * Fills a registry through registerSoundScripts and checks it against a list of nine full names,
 * the strings by which scenes ask for their scripts.
 */
#include "scripts/register_scripts.h"

#include <gtest/gtest.h>

#include "platform/script/class_registry.h"

namespace dx {
namespace {

TEST(RegisterSoundScripts, EverySwitchVolumeMusicAmbienceAndCreatureVoiceIsCreatedByItsFullName) {
  ClassRegistry registry;
  registerSoundScripts(registry);
  for (const char* name : {"Design_729_729_PlaySFX", "Design_729_729_PlayMusic", "Design_682_682_SceneVolumes",
                           "Design_731_731_SceneMux", "Design_682_682_PlayThemeMusic", "Design_725_725_Atmosphere",
                           "Design_725_725_EnemySound", "Design_761_761_BeastSound", "Design_702_702_BossSound"})
    EXPECT_TRUE(registry.has(name)) << name;
  // With the nine names above found, this size rules out extras, so a newly registered sound
  // script must be added to the list.
  EXPECT_EQ(registry.names().size(), 9u);
}

}  // namespace
}  // namespace dx
