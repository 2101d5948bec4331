/*
 * Passes the six script classes included here to the registry through DX_REGISTER, one line for
 * each class. A script added to the hub needs both its header and a line here; the class name goes
 * in bare, not as a string.
 */
#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"
#include "scripts/ops/Design_786_786_OpsMatrix.h"
#include "scripts/ops/Design_790_790_OpsCharacter.h"
#include "scripts/ops/Design_790_790_OpsSceneIndex.h"
#include "scripts/ops/Design_790_790_OpsWeapons.h"
#include "scripts/ops/Design_791_791_OpsContinue.h"
#include "scripts/ops/Design_792_792_OpsStats.h"

namespace dx {

// The Ops hub: the tab bar and its tabs.
void registerOpsScripts(ClassRegistry& registry) {
  DX_REGISTER(registry, Design_786_786_OpsMatrix);
  DX_REGISTER(registry, Design_792_792_OpsStats);
  DX_REGISTER(registry, Design_790_790_OpsCharacter);
  DX_REGISTER(registry, Design_790_790_OpsWeapons);
  DX_REGISTER(registry, Design_790_790_OpsSceneIndex);
  DX_REGISTER(registry, Design_791_791_OpsContinue);
}

}  // namespace dx
