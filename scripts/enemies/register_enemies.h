// The enemies' health, drops, bursts, shot impacts, pickups and spawners, registered under
// their full class names.
#pragma once

namespace dx {

class ClassRegistry;

void registerEnemyScripts(ClassRegistry& registry);

}  // namespace dx
