// The one list of every script class in the game. Each area of scripts/ registers its own
// classes in one function, defined in its register_<area>.cpp; registerGameScripts calls each.
// An area adds its line here and in register_scripts.cpp when its first class lands.
#pragma once

namespace dx {

class ClassRegistry;

void registerGameScripts(ClassRegistry& registry);

void registerHeroScripts(ClassRegistry& registry);      // scripts/hero/
void registerLevelScripts(ClassRegistry& registry);     // scripts/level/
void registerEnemyScripts(ClassRegistry& registry);     // scripts/enemies/
void registerActorScripts(ClassRegistry& registry);     // scripts/actors/
void registerFlowScripts(ClassRegistry& registry);      // scripts/flow/
void registerSoundScripts(ClassRegistry& registry);     // scripts/sound/
void registerOpsScripts(ClassRegistry& registry);       // scripts/ops/
void registerStoreScripts(ClassRegistry& registry);     // scripts/store/
void registerMenuScripts(ClassRegistry& registry);      // scripts/menu/
void registerHudScripts(ClassRegistry& registry);       // scripts/hud/
void registerPrefsScripts(ClassRegistry& registry);     // scripts/prefs/
void registerTutorialScripts(ClassRegistry& registry);  // scripts/tutorial/

}  // namespace dx
