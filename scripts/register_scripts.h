// The one list of every script class in the game. Each area of scripts/ registers its own
// classes in one function; registerGameScripts calls each area that has classes.
#pragma once

namespace dx {

class ClassRegistry;

void registerGameScripts(ClassRegistry& registry);

// One per area, defined in that area's folder.
void registerHeroScripts(ClassRegistry& registry);      // scripts/hero/
void registerEnemyScripts(ClassRegistry& registry);     // scripts/enemies/
void registerHudScripts(ClassRegistry& registry);       // scripts/hud/
void registerLevelScripts(ClassRegistry& registry);     // scripts/level/
void registerSoundScripts(ClassRegistry& registry);     // scripts/sound/
void registerActorScripts(ClassRegistry& registry);     // scripts/actors/
void registerMenuScripts(ClassRegistry& registry);      // scripts/menu/
void registerFlowScripts(ClassRegistry& registry);      // scripts/flow/
void registerOpsScripts(ClassRegistry& registry);       // scripts/ops/
void registerStoreScripts(ClassRegistry& registry);     // scripts/store/
void registerPrefsScripts(ClassRegistry& registry);     // scripts/prefs/
void registerTutorialScripts(ClassRegistry& registry);  // scripts/tutorial/

}  // namespace dx
