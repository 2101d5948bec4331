#include "scripts/enemies/register_enemies.h"

#include "platform/script/class_registry.h"
#include "scripts/enemies/Design_635_635_DieAfterTime.h"
#include "scripts/enemies/Design_682_682_AmmoPickup.h"
#include "scripts/enemies/Design_682_682_BulletDeath.h"
#include "scripts/enemies/Design_682_682_BulletSparks.h"
#include "scripts/enemies/Design_682_682_EnemySpawn.h"
#include "scripts/enemies/Design_682_682_ExplodeOnDepletedHealth.h"
#include "scripts/enemies/Design_687_687_EnemyRemover.h"
#include "scripts/enemies/Design_700_700_DeathSpawner.h"
#include "scripts/enemies/Design_800_800_HealthManagerEnemy.h"
#include "scripts/enemies/Design_855_855_Awareness.h"
#include "scripts/enemies/Design_858_858_HealthManagerBeast.h"

namespace dx {

void registerEnemyScripts(ClassRegistry& registry) {
  registry.add<Design_800_800_HealthManagerEnemy>("Design_800_800_HealthManagerEnemy");
  registry.add<Design_858_858_HealthManagerBeast>("Design_858_858_HealthManagerBeast");
  registry.add<Design_855_855_Awareness>("Design_855_855_Awareness");
  registry.add<Design_700_700_DeathSpawner>("Design_700_700_DeathSpawner");
  registry.add<Design_682_682_ExplodeOnDepletedHealth>("Design_682_682_ExplodeOnDepletedHealth");
  registry.add<Design_687_687_EnemyRemover>("Design_687_687_EnemyRemover");
  registry.add<Design_682_682_BulletSparks>("Design_682_682_BulletSparks");
  registry.add<Design_682_682_BulletDeath>("Design_682_682_BulletDeath");
  registry.add<Design_682_682_AmmoPickup>("Design_682_682_AmmoPickup");
  registry.add<Design_682_682_EnemySpawn>("Design_682_682_EnemySpawn");
  registry.add<Design_635_635_DieAfterTime>("Design_635_635_DieAfterTime");
}

}  // namespace dx
