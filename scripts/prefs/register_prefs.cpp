/*
 * Hands the script classes of the preferences scene to the registry it is given, as one area of
 * registerGameScripts. A new page needs both its header and its own line here.
 */
#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"
#include "scripts/prefs/Design_798_798_PrefsControlsDesktop.h"
#include "scripts/prefs/Design_798_798_PrefsMain.h"
#include "scripts/prefs/Design_798_798_PrefsSettings.h"
#include "scripts/prefs/Design_799_799_PrefsContinue.h"
#include "scripts/prefs/Design_801_801_PrefsMatrix.h"

namespace dx {

// The preferences scene: its tab bar and its pages.
void registerPrefsScripts(ClassRegistry& registry) {
  DX_REGISTER(registry, Design_801_801_PrefsMatrix);
  DX_REGISTER(registry, Design_798_798_PrefsMain);
  DX_REGISTER(registry, Design_799_799_PrefsContinue);
  DX_REGISTER(registry, Design_798_798_PrefsSettings);
  DX_REGISTER(registry, Design_798_798_PrefsControlsDesktop);
}

}  // namespace dx
