// Every actor type's event script, registered under its full class name.
#pragma once

namespace dx {

class ClassRegistry;

void registerActorScripts(ClassRegistry& registry);

}  // namespace dx
