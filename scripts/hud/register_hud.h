// The HUD, the pause keys, gamepad detection, the default bindings and the screen effects,
// registered under their full class names.
#pragma once

namespace dx {

class ClassRegistry;

void registerHudScripts(ClassRegistry& registry);

}  // namespace dx
