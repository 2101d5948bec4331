#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"
#include "scripts/level/Design_123_123_AlwaysSimulate.h"
#include "scripts/level/Design_286_286_SpriteVisibility.h"
#include "scripts/level/Design_288_288_InvisibleSprite.h"
#include "scripts/level/Design_413_413_MenuButton.h"
#include "scripts/level/Design_552_552_Elevatormovementvertical.h"
#include "scripts/level/Design_682_682_ShowSceneName.h"
#include "scripts/level/Design_781_781_BackgroundApp.h"

namespace dx {

// The level utilities and the menu button.
void registerLevelScripts(ClassRegistry& registry) {
  DX_REGISTER(registry, Design_123_123_AlwaysSimulate);
  DX_REGISTER(registry, Design_286_286_SpriteVisibility);
  DX_REGISTER(registry, Design_288_288_InvisibleSprite);
  DX_REGISTER(registry, Design_552_552_Elevatormovementvertical);
  DX_REGISTER(registry, Design_682_682_ShowSceneName);
  DX_REGISTER(registry, Design_781_781_BackgroundApp);
  DX_REGISTER(registry, Design_413_413_MenuButton);
}

}  // namespace dx
