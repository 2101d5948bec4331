/*
 * Enters the enemies' behaviour classes in the registry, one line for a class, in a single call
 * that takes the registry from its caller.
 */
#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"
#include "scripts/enemies/Design_635_635_DieAfterTime.h"
#include "scripts/enemies/Design_682_682_AimAtHero.h"
#include "scripts/enemies/Design_682_682_AmmoPickup.h"
#include "scripts/enemies/Design_682_682_AnimalAI.h"
#include "scripts/enemies/Design_682_682_BossAI.h"
#include "scripts/enemies/Design_682_682_BulletDeath.h"
#include "scripts/enemies/Design_682_682_BulletSparks.h"
#include "scripts/enemies/Design_682_682_EnemyAI.h"
#include "scripts/enemies/Design_682_682_EnemySpawn.h"
#include "scripts/enemies/Design_682_682_ExplodeOnDepletedHealth.h"
#include "scripts/enemies/Design_682_682_FaceDirectionofMotion.h"
#include "scripts/enemies/Design_682_682_SpiderJump.h"
#include "scripts/enemies/Design_682_682_ZombieAI.h"
#include "scripts/enemies/Design_687_687_DroneAI.h"
#include "scripts/enemies/Design_687_687_EnemyRemover.h"
#include "scripts/enemies/Design_700_700_DeathSpawner.h"
#include "scripts/enemies/Design_700_700_LaserRange.h"
#include "scripts/enemies/Design_725_725_FollowTarget.h"
#include "scripts/enemies/Design_732_732_BossSensor.h"
#include "scripts/enemies/Design_759_759_BeastAI.h"
#include "scripts/enemies/Design_800_800_HealthManagerEnemy.h"
#include "scripts/enemies/Design_841_841_EnemyFireProjectile.h"
#include "scripts/enemies/Design_855_855_Awareness.h"
#include "scripts/enemies/Design_858_858_HealthManagerBeast.h"

namespace dx {

// The enemies' health, drops, bursts, shot impacts, pickups and spawners, then their ways of
// moving, sensing the hero and attacking.
void registerEnemyScripts(ClassRegistry& registry) {
  // The macro is given the class itself, so a new behaviour needs its header included above as
  // well as a line here. As the class name is also the registered name, renaming a class changes
  // what it is found under.
  DX_REGISTER(registry, Design_800_800_HealthManagerEnemy);
  // A beast needs the enemy health behaviour as well: this class publishes the starting health and
  // traces, but takes no damage.
  DX_REGISTER(registry, Design_858_858_HealthManagerBeast);
  // Finds the behaviours it switches by their display names, such as "Enemy Fire Projectile", not
  // by the class names registered here.
  DX_REGISTER(registry, Design_855_855_Awareness);
  DX_REGISTER(registry, Design_700_700_DeathSpawner);
  DX_REGISTER(registry, Design_682_682_ExplodeOnDepletedHealth);
  DX_REGISTER(registry, Design_687_687_EnemyRemover);
  // The number in a class name is shared by several classes, 682 for one, so the full name is
  // needed to tell them apart.
  DX_REGISTER(registry, Design_682_682_BulletSparks);
  DX_REGISTER(registry, Design_682_682_BulletDeath);
  DX_REGISTER(registry, Design_682_682_AmmoPickup);
  DX_REGISTER(registry, Design_682_682_EnemySpawn);
  DX_REGISTER(registry, Design_635_635_DieAfterTime);
  DX_REGISTER(registry, Design_841_841_EnemyFireProjectile);
  DX_REGISTER(registry, Design_700_700_LaserRange);
  DX_REGISTER(registry, Design_682_682_AimAtHero);
  DX_REGISTER(registry, Design_682_682_EnemyAI);
  DX_REGISTER(registry, Design_682_682_FaceDirectionofMotion);
  // The follower and the drone share the base EightWayFollower, which has no line of its own here.
  DX_REGISTER(registry, Design_725_725_FollowTarget);
  DX_REGISTER(registry, Design_687_687_DroneAI);
  DX_REGISTER(registry, Design_682_682_AnimalAI);
  DX_REGISTER(registry, Design_682_682_ZombieAI);
  DX_REGISTER(registry, Design_682_682_SpiderJump);
  DX_REGISTER(registry, Design_759_759_BeastAI);
  DX_REGISTER(registry, Design_682_682_BossAI);
  DX_REGISTER(registry, Design_732_732_BossSensor);
}

}  // namespace dx
