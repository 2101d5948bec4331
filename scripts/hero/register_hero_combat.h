// The hero's gun, health and deaths, spawner, grenades, pickups and recon, registered under
// their full class names.
#pragma once

namespace dx {

class ClassRegistry;

void registerHeroCombatScripts(ClassRegistry& registry);

}  // namespace dx
