/*
 * Registers ten hero behaviours for combat, death, spawning and pickups, pairing each C++ type
 * with its name as text in the registry that the caller passes in.
 */
#include "scripts/hero/register_hero_combat.h"

#include "platform/script/class_registry.h"
#include "scripts/hero/Design_225_225_ReloadSceneonDeath.h"
#include "scripts/hero/Design_247_247_ReloadSceneOnActorDeath.h"
#include "scripts/hero/Design_279_279_ReturntoMainSceneAfterTime.h"
#include "scripts/hero/Design_519_519_DieinPit2.h"
#include "scripts/hero/Design_682_682_HEROSpawner.h"
#include "scripts/hero/Design_682_682_HealthManagerHero.h"
#include "scripts/hero/Design_682_682_ThrowExplosive.h"
#include "scripts/hero/Design_694_694_GrenadePickup.h"
#include "scripts/hero/Design_785_785_Recon.h"
#include "scripts/hero/Design_833_833_GunLogic.h"

namespace dx {

void registerHeroCombatScripts(ClassRegistry& registry) {
  // The type and the string are separate arguments. The compiler checks the type but not the text,
  // so renaming a class means changing both by hand; a mistyped string still compiles and
  // registers the class under the wrong name.
  registry.add<Design_833_833_GunLogic>("Design_833_833_GunLogic");
  registry.add<Design_682_682_HealthManagerHero>("Design_682_682_HealthManagerHero");
  registry.add<Design_519_519_DieinPit2>("Design_519_519_DieinPit2");
  registry.add<Design_225_225_ReloadSceneonDeath>("Design_225_225_ReloadSceneonDeath");
  registry.add<Design_247_247_ReloadSceneOnActorDeath>("Design_247_247_ReloadSceneOnActorDeath");
  registry.add<Design_279_279_ReturntoMainSceneAfterTime>("Design_279_279_ReturntoMainSceneAfterTime");
  // This class and the next share the number 682, so the rest of the name has to tell them apart.
  registry.add<Design_682_682_HEROSpawner>("Design_682_682_HEROSpawner");
  registry.add<Design_682_682_ThrowExplosive>("Design_682_682_ThrowExplosive");
  registry.add<Design_694_694_GrenadePickup>("Design_694_694_GrenadePickup");
  registry.add<Design_785_785_Recon>("Design_785_785_Recon");
}

}  // namespace dx
