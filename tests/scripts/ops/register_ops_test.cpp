/*
 * Checks that registering the ops scripts fills an empty registry with six names: the listed ones
 * must be present, and the size check catches an extra or missing entry.
 */
#include <gtest/gtest.h>

#include "platform/script/class_registry.h"
#include "scripts/register_scripts.h"

namespace dx {
namespace {

TEST(RegisterOpsScripts, TheTabBarAndEveryTabOfTheHubIsCreatedByItsFullName) {
  ClassRegistry registry;
  registerOpsScripts(registry);
  for (const char* name : {"Design_786_786_OpsMatrix", "Design_792_792_OpsStats", "Design_790_790_OpsCharacter",
                           "Design_790_790_OpsWeapons", "Design_790_790_OpsSceneIndex", "Design_791_791_OpsContinue"})
    EXPECT_TRUE(registry.has(name)) << name;
  EXPECT_EQ(registry.names().size(), 6u);
}

}  // namespace
}  // namespace dx
