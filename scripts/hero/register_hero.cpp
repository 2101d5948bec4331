/*
 * Hands the hero's behaviour classes to the class registry in one call. The function keeps no
 * state of its own and only passes each class to the registry it is given, so the caller owns the
 * registry and decides when the classes become available. Each class named in the list needs its
 * header included above.
 */
#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"
#include "scripts/hero/Design_218_218_CreateTracer.h"
#include "scripts/hero/Design_225_225_ReloadSceneonDeath.h"
#include "scripts/hero/Design_247_247_ReloadSceneOnActorDeath.h"
#include "scripts/hero/Design_279_279_ReturntoMainSceneAfterTime.h"
#include "scripts/hero/Design_495_495_AnimationManager.h"
#include "scripts/hero/Design_497_497_Running.h"
#include "scripts/hero/Design_498_498_Jumping.h"
#include "scripts/hero/Design_499_499_Slowdown.h"
#include "scripts/hero/Design_500_500_OnGround.h"
#include "scripts/hero/Design_502_502_Falling.h"
#include "scripts/hero/Design_503_503_Ducking.h"
#include "scripts/hero/Design_504_504_Walking.h"
#include "scripts/hero/Design_507_507_GroundPound.h"
#include "scripts/hero/Design_508_508_SmoothCamera.h"
#include "scripts/hero/Design_509_509_UpdatePlayerPosition.h"
#include "scripts/hero/Design_519_519_DieinPit2.h"
#include "scripts/hero/Design_549_549_ClimbLadder.h"
#include "scripts/hero/Design_682_682_HEROSpawner.h"
#include "scripts/hero/Design_682_682_HealthManagerHero.h"
#include "scripts/hero/Design_682_682_JumpingMobile.h"
#include "scripts/hero/Design_682_682_ThrowExplosive.h"
#include "scripts/hero/Design_682_682_WalkingMobile.h"
#include "scripts/hero/Design_694_694_GrenadePickup.h"
#include "scripts/hero/Design_785_785_Recon.h"
#include "scripts/hero/Design_833_833_GunLogic.h"

namespace dx {

// The hero: movement, camera and dust, then the gun, health and deaths, spawner, grenades,
// pickups and recon.
void registerHeroScripts(ClassRegistry& registry) {
  // A class left out of this list is not registered by this call, even when its header is
  // included.
  DX_REGISTER(registry, Design_495_495_AnimationManager);
  DX_REGISTER(registry, Design_504_504_Walking);
  DX_REGISTER(registry, Design_500_500_OnGround);
  DX_REGISTER(registry, Design_498_498_Jumping);
  // The number 682 recurs in several classes, here and further down, so it cannot tell them apart;
  // the full class name does.
  DX_REGISTER(registry, Design_682_682_WalkingMobile);
  DX_REGISTER(registry, Design_682_682_JumpingMobile);
  DX_REGISTER(registry, Design_502_502_Falling);
  DX_REGISTER(registry, Design_499_499_Slowdown);
  DX_REGISTER(registry, Design_497_497_Running);
  DX_REGISTER(registry, Design_503_503_Ducking);
  DX_REGISTER(registry, Design_507_507_GroundPound);
  DX_REGISTER(registry, Design_508_508_SmoothCamera);
  DX_REGISTER(registry, Design_509_509_UpdatePlayerPosition);
  DX_REGISTER(registry, Design_218_218_CreateTracer);
  DX_REGISTER(registry, Design_549_549_ClimbLadder);
  // From here to the end the list holds the same ten classes, in the same order, as
  // registerHeroCombatScripts. Calling both functions on one registry therefore hands it these
  // classes twice.
  DX_REGISTER(registry, Design_833_833_GunLogic);
  DX_REGISTER(registry, Design_682_682_HealthManagerHero);
  DX_REGISTER(registry, Design_519_519_DieinPit2);
  DX_REGISTER(registry, Design_225_225_ReloadSceneonDeath);
  DX_REGISTER(registry, Design_247_247_ReloadSceneOnActorDeath);
  DX_REGISTER(registry, Design_279_279_ReturntoMainSceneAfterTime);
  DX_REGISTER(registry, Design_682_682_HEROSpawner);
  DX_REGISTER(registry, Design_682_682_ThrowExplosive);
  DX_REGISTER(registry, Design_694_694_GrenadePickup);
  DX_REGISTER(registry, Design_785_785_Recon);
}

}  // namespace dx
