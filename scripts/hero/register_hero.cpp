#include "scripts/hero/register_hero.h"

#include "platform/script/class_registry.h"
#include "scripts/hero/Design_218_218_CreateTracer.h"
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
#include "scripts/hero/Design_549_549_ClimbLadder.h"

namespace dx {

void registerHeroScripts(ClassRegistry& registry) {
  registry.add<Design_495_495_AnimationManager>("Design_495_495_AnimationManager");
  registry.add<Design_504_504_Walking>("Design_504_504_Walking");
  registry.add<Design_500_500_OnGround>("Design_500_500_OnGround");
  registry.add<Design_498_498_Jumping>("Design_498_498_Jumping");
  registry.add<Design_502_502_Falling>("Design_502_502_Falling");
  registry.add<Design_499_499_Slowdown>("Design_499_499_Slowdown");
  registry.add<Design_497_497_Running>("Design_497_497_Running");
  registry.add<Design_503_503_Ducking>("Design_503_503_Ducking");
  registry.add<Design_507_507_GroundPound>("Design_507_507_GroundPound");
  registry.add<Design_508_508_SmoothCamera>("Design_508_508_SmoothCamera");
  registry.add<Design_509_509_UpdatePlayerPosition>("Design_509_509_UpdatePlayerPosition");
  registry.add<Design_218_218_CreateTracer>("Design_218_218_CreateTracer");
  registry.add<Design_549_549_ClimbLadder>("Design_549_549_ClimbLadder");
}

}  // namespace dx
