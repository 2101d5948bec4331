/*
 * Names every level script class to the registry in one pass: thirteen Design scripts first, then
 * thirty-one mission scripts. The includes are sorted by file name, but the mission calls follow
 * the order in which the missions are played, so the scene ids in the class names jump about. A
 * new script in this folder needs both its include and a call here, because the macro is given the
 * class itself.
 */
#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"
#include "scripts/level/Design_123_123_AlwaysSimulate.h"
#include "scripts/level/Design_286_286_SpriteVisibility.h"
#include "scripts/level/Design_288_288_InvisibleSprite.h"
#include "scripts/level/Design_413_413_MenuButton.h"
#include "scripts/level/Design_552_552_Elevatormovementvertical.h"
#include "scripts/level/Design_682_682_Loader.h"
#include "scripts/level/Design_682_682_ShowSceneName.h"
#include "scripts/level/Design_710_710_SceneLogic.h"
#include "scripts/level/Design_725_725_Plotter.h"
#include "scripts/level/Design_735_735_HideWhenPaused.h"
#include "scripts/level/Design_755_755_DEBUGGER.h"
#include "scripts/level/Design_778_778_HostageChooser.h"
#include "scripts/level/Design_781_781_BackgroundApp.h"
#include "scripts/level/SceneEvents_100.h"
#include "scripts/level/SceneEvents_101.h"
#include "scripts/level/SceneEvents_102.h"
#include "scripts/level/SceneEvents_103.h"
#include "scripts/level/SceneEvents_104.h"
#include "scripts/level/SceneEvents_105.h"
#include "scripts/level/SceneEvents_106.h"
#include "scripts/level/SceneEvents_107.h"
#include "scripts/level/SceneEvents_108.h"
#include "scripts/level/SceneEvents_109.h"
#include "scripts/level/SceneEvents_110.h"
#include "scripts/level/SceneEvents_111.h"
#include "scripts/level/SceneEvents_112.h"
#include "scripts/level/SceneEvents_113.h"
#include "scripts/level/SceneEvents_114.h"
#include "scripts/level/SceneEvents_115.h"
#include "scripts/level/SceneEvents_116.h"
#include "scripts/level/SceneEvents_125.h"
#include "scripts/level/SceneEvents_147.h"
#include "scripts/level/SceneEvents_39.h"
#include "scripts/level/SceneEvents_40.h"
#include "scripts/level/SceneEvents_41.h"
#include "scripts/level/SceneEvents_42.h"
#include "scripts/level/SceneEvents_43.h"
#include "scripts/level/SceneEvents_44.h"
#include "scripts/level/SceneEvents_46.h"
#include "scripts/level/SceneEvents_47.h"
#include "scripts/level/SceneEvents_48.h"
#include "scripts/level/SceneEvents_8.h"
#include "scripts/level/SceneEvents_98.h"
#include "scripts/level/SceneEvents_99.h"

namespace dx {

// The level utilities and the menu button; the missions' start and goal, pause, the save
// loader and the developers' keys; then each mission's own script, "01" to "31".
void registerLevelScripts(ClassRegistry& registry) {
  // The utilities come first, up to the background app; the menu button follows them.
  DX_REGISTER(registry, Design_123_123_AlwaysSimulate);
  DX_REGISTER(registry, Design_286_286_SpriteVisibility);
  DX_REGISTER(registry, Design_288_288_InvisibleSprite);
  DX_REGISTER(registry, Design_552_552_Elevatormovementvertical);
  // This class and the Loader below share the prefix Design_682_682, so only the full class name
  // tells them apart.
  DX_REGISTER(registry, Design_682_682_ShowSceneName);
  DX_REGISTER(registry, Design_781_781_BackgroundApp);
  DX_REGISTER(registry, Design_413_413_MenuButton);
  // From here to the DEBUGGER are the scripts for running a mission: start and goal, pause,
  // loading and developers' keys.
  DX_REGISTER(registry, Design_710_710_SceneLogic);
  DX_REGISTER(registry, Design_725_725_Plotter);
  DX_REGISTER(registry, Design_778_778_HostageChooser);
  DX_REGISTER(registry, Design_735_735_HideWhenPaused);
  DX_REGISTER(registry, Design_682_682_Loader);
  DX_REGISTER(registry, Design_755_755_DEBUGGER);
  // The missions start here. Scene ids 39, 40, 43, 41, 44 and 42 are missions "01" to "06", so
  // sorting these lines by id would lose the mission order.
  DX_REGISTER(registry, SceneEvents_39);
  DX_REGISTER(registry, SceneEvents_40);
  DX_REGISTER(registry, SceneEvents_43);
  DX_REGISTER(registry, SceneEvents_41);
  DX_REGISTER(registry, SceneEvents_44);
  DX_REGISTER(registry, SceneEvents_42);
  // Mission "07" has scene id 125, far from its neighbours' ids.
  DX_REGISTER(registry, SceneEvents_125);
  DX_REGISTER(registry, SceneEvents_46);
  DX_REGISTER(registry, SceneEvents_47);
  // This is the tenth mission script, and its init clears kMap10.
  DX_REGISTER(registry, SceneEvents_48);
  // The next ten calls, down to SceneEvents_105, fill places 11 to 20 with the ids 104 to 113 in
  // mixed order.
  DX_REGISTER(registry, SceneEvents_106);
  DX_REGISTER(registry, SceneEvents_111);
  DX_REGISTER(registry, SceneEvents_108);
  DX_REGISTER(registry, SceneEvents_113);
  DX_REGISTER(registry, SceneEvents_110);
  DX_REGISTER(registry, SceneEvents_109);
  DX_REGISTER(registry, SceneEvents_112);
  DX_REGISTER(registry, SceneEvents_107);
  DX_REGISTER(registry, SceneEvents_104);
  DX_REGISTER(registry, SceneEvents_105);
  // Mission "21" has the lowest scene id of all, 8; ids 102, 98 and 99 follow as the next three.
  DX_REGISTER(registry, SceneEvents_8);
  DX_REGISTER(registry, SceneEvents_102);
  DX_REGISTER(registry, SceneEvents_98);
  DX_REGISTER(registry, SceneEvents_99);
  DX_REGISTER(registry, SceneEvents_100);
  DX_REGISTER(registry, SceneEvents_101);
  // Mission "27" has id 116 and stands between ids 101 and 103.
  DX_REGISTER(registry, SceneEvents_116);
  DX_REGISTER(registry, SceneEvents_103);
  // Id 115 is mission "29" and id 114 is mission "30", so the higher id comes first.
  DX_REGISTER(registry, SceneEvents_115);
  DX_REGISTER(registry, SceneEvents_114);
  // The last mission, "31", closes the list.
  DX_REGISTER(registry, SceneEvents_147);
}

}  // namespace dx
