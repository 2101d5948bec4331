/*
 * Registers the level scripts in an empty registry and compares the outcome with a list of
 * expected names in both directions: each expected name must be present, and the totals must be
 * equal, so that neither a forgotten script nor an extra one goes unnoticed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script/class_registry.h"
#include "scripts/register_scripts.h"

namespace dx {
namespace {

// The mission scenes' ids, "01" to "31".
constexpr int kMissionScenes[] = {39,  40,  43,  41,  44, 42,  125, 46, 47,  48,  106, 111, 108, 113, 110, 109,
                                  112, 107, 104, 105, 8,  102, 98,  99, 100, 101, 116, 103, 115, 114, 147};

TEST(RegisterLevelScripts, EveryUtilityBehaviourAndMissionScriptIsCreatedByItsFullName) {
  ClassRegistry registry;
  registerLevelScripts(registry);
  std::vector<std::string> names = {"Design_123_123_AlwaysSimulate",  "Design_286_286_SpriteVisibility",
                                    "Design_288_288_InvisibleSprite", "Design_552_552_Elevatormovementvertical",
                                    "Design_682_682_ShowSceneName",   "Design_781_781_BackgroundApp",
                                    "Design_413_413_MenuButton",      "Design_710_710_SceneLogic",
                                    "Design_725_725_Plotter",         "Design_778_778_HostageChooser",
                                    "Design_735_735_HideWhenPaused",  "Design_682_682_Loader",
                                    "Design_755_755_DEBUGGER"};
  // Adds 31 mission names to the 13 above, 44 in all.
  for (int id : kMissionScenes) names.push_back("SceneEvents_" + std::to_string(id));
  for (const std::string& name : names) EXPECT_TRUE(registry.has(name)) << name;
  // Catches a script that was registered but is not listed here, so a new one has to be added to
  // this test too.
  EXPECT_EQ(registry.names().size(), names.size());
}

}  // namespace
}  // namespace dx
