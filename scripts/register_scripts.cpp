/*
 * Fills one registry by passing it to each area's function in turn, so this code needs none of the
 * script classes' own headers.
 */
#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"

namespace dx {

void registerGameScripts(ClassRegistry& registry) {
  registerHeroScripts(registry);
  registerLevelScripts(registry);
  registerEnemyScripts(registry);
  registerActorScripts(registry);
  registerFlowScripts(registry);
  registerSoundScripts(registry);
  registerOpsScripts(registry);
  registerStoreScripts(registry);
  registerMenuScripts(registry);
  registerHudScripts(registry);
  registerPrefsScripts(registry);
  registerTutorialScripts(registry);
}

}  // namespace dx
