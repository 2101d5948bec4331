#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"
#include "scripts/store/Design_790_790_OpsStore.h"
#include "scripts/store/Design_838_838_PrefsStore.h"

namespace dx {

// The score store: the hub's STORE tab and its twin in the preferences.
void registerStoreScripts(ClassRegistry& registry) {
  DX_REGISTER(registry, Design_790_790_OpsStore);
  DX_REGISTER(registry, Design_838_838_PrefsStore);
}

}  // namespace dx
