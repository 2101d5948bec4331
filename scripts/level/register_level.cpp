#include "scripts/level/register_level.h"

#include "platform/script/class_registry.h"
#include "scripts/level/Design_123_123_AlwaysSimulate.h"
#include "scripts/level/Design_286_286_SpriteVisibility.h"
#include "scripts/level/Design_288_288_InvisibleSprite.h"
#include "scripts/level/Design_413_413_MenuButton.h"
#include "scripts/level/Design_552_552_Elevatormovementvertical.h"
#include "scripts/level/Design_682_682_ShowSceneName.h"
#include "scripts/level/Design_781_781_BackgroundApp.h"

namespace dx {

void registerLevelScripts(ClassRegistry& registry) {
  registry.add<Design_123_123_AlwaysSimulate>("Design_123_123_AlwaysSimulate");
  registry.add<Design_286_286_SpriteVisibility>("Design_286_286_SpriteVisibility");
  registry.add<Design_288_288_InvisibleSprite>("Design_288_288_InvisibleSprite");
  registry.add<Design_552_552_Elevatormovementvertical>("Design_552_552_Elevatormovementvertical");
  registry.add<Design_682_682_ShowSceneName>("Design_682_682_ShowSceneName");
  registry.add<Design_781_781_BackgroundApp>("Design_781_781_BackgroundApp");
  registry.add<Design_413_413_MenuButton>("Design_413_413_MenuButton");
}

}  // namespace dx
