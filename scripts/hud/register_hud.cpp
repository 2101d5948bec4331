#include "scripts/hud/register_hud.h"

#include "platform/script/class_registry.h"
#include "scripts/hud/Design_682_682_HUDRender.h"
#include "scripts/hud/Design_839_839_GamepadSensor.h"
#include "scripts/hud/Design_842_842_SceneShaders.h"
#include "scripts/hud/Design_854_854_ControlsDesktop.h"
#include "scripts/hud/Design_854_854_EscSwitch.h"

namespace dx {

void registerHudScripts(ClassRegistry& registry) {
  registry.add<Design_682_682_HUDRender>("Design_682_682_HUDRender");
  registry.add<Design_854_854_EscSwitch>("Design_854_854_EscSwitch");
  registry.add<Design_839_839_GamepadSensor>("Design_839_839_GamepadSensor");
  registry.add<Design_854_854_ControlsDesktop>("Design_854_854_ControlsDesktop");
  registry.add<Design_842_842_SceneShaders>("Design_842_842_SceneShaders");
}

}  // namespace dx
