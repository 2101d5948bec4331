// The level utilities and the menu button, registered under their full class names.
#pragma once

namespace dx {

class ClassRegistry;

void registerLevelScripts(ClassRegistry& registry);

}  // namespace dx
