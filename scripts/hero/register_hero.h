// The hero's movement behaviours, registered under their full class names.
#pragma once

namespace dx {

class ClassRegistry;

void registerHeroScripts(ClassRegistry& registry);

}  // namespace dx
