#include "scripts/register_scripts.h"

#include "platform/class_registry.h"

namespace dx {

void registerGameScripts(ClassRegistry& registry) {
  // An area joins this list once its registration function exists.
  registerHeroScripts(registry);
}

}  // namespace dx
