#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"
#include "scripts/actors/register_actors.h"
#include "scripts/enemies/register_enemies.h"
#include "scripts/hero/register_hero_combat.h"

namespace dx {

void registerGameScripts(ClassRegistry& registry) {
  // An area joins this list once its registration function exists.
  registerHeroScripts(registry);
  registerHeroCombatScripts(registry);
  registerLevelScripts(registry);
  registerEnemyScripts(registry);
  registerActorScripts(registry);
}

}  // namespace dx
