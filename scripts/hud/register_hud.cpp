#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"
#include "scripts/hud/Design_682_682_HUDRender.h"
#include "scripts/hud/Design_839_839_GamepadSensor.h"
#include "scripts/hud/Design_842_842_SceneShaders.h"
#include "scripts/hud/Design_854_854_ControlsDesktop.h"
#include "scripts/hud/Design_854_854_EscSwitch.h"

namespace dx {

// The HUD, the pause keys, gamepad detection, the default bindings and the screen effects.
void registerHudScripts(ClassRegistry& registry) {
  DX_REGISTER(registry, Design_682_682_HUDRender);
  DX_REGISTER(registry, Design_854_854_EscSwitch);
  DX_REGISTER(registry, Design_839_839_GamepadSensor);
  DX_REGISTER(registry, Design_854_854_ControlsDesktop);
  DX_REGISTER(registry, Design_842_842_SceneShaders);
}

}  // namespace dx
