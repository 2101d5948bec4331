#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"
#include "scripts/hero/register_hero_combat.h"

namespace dx {

void registerGameScripts(ClassRegistry& registry) {
  // An area joins this list once its registration function exists.
  registerHeroScripts(registry);
  registerHeroCombatScripts(registry);
  registerLevelScripts(registry);
  registerHudScripts(registry);
}

}  // namespace dx
