// The sound switches, channel volumes, music, ambience and the enemies' voices, registered
// under their full class names.
#pragma once

namespace dx {

class ClassRegistry;

void registerSoundScripts(ClassRegistry& registry);

}  // namespace dx
