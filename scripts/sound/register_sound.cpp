/*
 * Enters the scripts of the sound area in the class registry, one DX_REGISTER line for each class;
 * a new sound script needs its header included above and a line of its own here.
 */
#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"
#include "scripts/sound/Design_682_682_PlayThemeMusic.h"
#include "scripts/sound/Design_682_682_SceneVolumes.h"
#include "scripts/sound/Design_702_702_BossSound.h"
#include "scripts/sound/Design_725_725_Atmosphere.h"
#include "scripts/sound/Design_725_725_EnemySound.h"
#include "scripts/sound/Design_729_729_PlayMusic.h"
#include "scripts/sound/Design_729_729_PlaySFX.h"
#include "scripts/sound/Design_731_731_SceneMux.h"
#include "scripts/sound/Design_761_761_BeastSound.h"

namespace dx {

// The sound switches, the channel volumes, music, ambience and the creatures' voices.
void registerSoundScripts(ClassRegistry& registry) {
  // The number in a class name is no key by itself: 682, 725 and 729 each belong to two classes
  // here.
  DX_REGISTER(registry, Design_729_729_PlaySFX);
  DX_REGISTER(registry, Design_729_729_PlayMusic);
  DX_REGISTER(registry, Design_682_682_SceneVolumes);
  DX_REGISTER(registry, Design_731_731_SceneMux);
  DX_REGISTER(registry, Design_682_682_PlayThemeMusic);
  DX_REGISTER(registry, Design_725_725_Atmosphere);
  DX_REGISTER(registry, Design_725_725_EnemySound);
  DX_REGISTER(registry, Design_761_761_BeastSound);
  DX_REGISTER(registry, Design_702_702_BossSound);
}

}  // namespace dx
