/*
 * Enters the flow's script classes into the class registry, one DX_REGISTER line per class. Each
 * script header included above the function has its matching line in it, so a new flow script
 * needs both the include and the registration. The function only fills the registry it is given
 * and creates no script itself.
 */
#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"
#include "scripts/flow/Design_773_773_EndCredits.h"
#include "scripts/flow/Design_850_850_CentralStation.h"
#include "scripts/flow/SceneEvents_120.h"
#include "scripts/flow/SceneEvents_121.h"
#include "scripts/flow/SceneEvents_122.h"
#include "scripts/flow/SceneEvents_124.h"
#include "scripts/flow/SceneEvents_126.h"
#include "scripts/flow/SceneEvents_128.h"
#include "scripts/flow/SceneEvents_129.h"
#include "scripts/flow/SceneEvents_130.h"
#include "scripts/flow/SceneEvents_131.h"
#include "scripts/flow/SceneEvents_132.h"
#include "scripts/flow/SceneEvents_133.h"
#include "scripts/flow/SceneEvents_137.h"
#include "scripts/flow/SceneEvents_140.h"
#include "scripts/flow/SceneEvents_148.h"
#include "scripts/flow/SceneEvents_150.h"
#include "scripts/flow/SceneEvents_151.h"
#include "scripts/flow/SceneEvents_157.h"
#include "scripts/flow/SceneEvents_75.h"

namespace dx {

// The screens between missions: routing, loading, the hub and tutorial set-up, the short
// screens in front of them, the tally, the rewards, the chapters, the victory and the credits.
void registerFlowScripts(ClassRegistry& registry) {
  // The lines are not in numeric order, unlike most of the includes, so search by class name
  // before adding one to avoid registering it twice.
  DX_REGISTER(registry, Design_850_850_CentralStation);
  // Registered although its class adds nothing to SceneScript beyond a constructor.
  DX_REGISTER(registry, SceneEvents_157);
  DX_REGISTER(registry, SceneEvents_140);
  DX_REGISTER(registry, SceneEvents_121);
  DX_REGISTER(registry, SceneEvents_122);
  DX_REGISTER(registry, SceneEvents_150);
  DX_REGISTER(registry, SceneEvents_124);
  DX_REGISTER(registry, SceneEvents_126);
  DX_REGISTER(registry, SceneEvents_151);
  // The tally derives from TwoButtonScreen, which is abstract and so has no line of its own here.
  DX_REGISTER(registry, SceneEvents_75);
  DX_REGISTER(registry, SceneEvents_120);
  DX_REGISTER(registry, SceneEvents_148);
  DX_REGISTER(registry, SceneEvents_128);
  DX_REGISTER(registry, SceneEvents_129);
  DX_REGISTER(registry, SceneEvents_130);
  DX_REGISTER(registry, SceneEvents_131);
  DX_REGISTER(registry, SceneEvents_132);
  DX_REGISTER(registry, SceneEvents_133);
  DX_REGISTER(registry, SceneEvents_137);
  DX_REGISTER(registry, Design_773_773_EndCredits);
}

}  // namespace dx
