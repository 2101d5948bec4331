#include "scripts/sound/register_sound.h"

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

void registerSoundScripts(ClassRegistry& registry) {
  registry.add<Design_729_729_PlaySFX>("Design_729_729_PlaySFX");
  registry.add<Design_729_729_PlayMusic>("Design_729_729_PlayMusic");
  registry.add<Design_682_682_SceneVolumes>("Design_682_682_SceneVolumes");
  registry.add<Design_731_731_SceneMux>("Design_731_731_SceneMux");
  registry.add<Design_682_682_PlayThemeMusic>("Design_682_682_PlayThemeMusic");
  registry.add<Design_725_725_Atmosphere>("Design_725_725_Atmosphere");
  registry.add<Design_725_725_EnemySound>("Design_725_725_EnemySound");
  registry.add<Design_761_761_BeastSound>("Design_761_761_BeastSound");
  registry.add<Design_702_702_BossSound>("Design_702_702_BossSound");
}

}  // namespace dx
