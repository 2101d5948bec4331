/*
 * Enters the script classes of the menu scenes in the registry handed in, with one DX_REGISTER
 * line for each class. A class needs two entries here, its header among the includes and its line
 * in the function. The includes are sorted as text, which puts 20 and 72 after 159, while the
 * registrations keep an order of their own.
 */
#include "scripts/register_scripts.h"

#include "platform/script/class_registry.h"
#include "scripts/menu/SceneEvents_127.h"
#include "scripts/menu/SceneEvents_138.h"
#include "scripts/menu/SceneEvents_139.h"
#include "scripts/menu/SceneEvents_141.h"
#include "scripts/menu/SceneEvents_142.h"
#include "scripts/menu/SceneEvents_143.h"
#include "scripts/menu/SceneEvents_144.h"
#include "scripts/menu/SceneEvents_145.h"
#include "scripts/menu/SceneEvents_149.h"
#include "scripts/menu/SceneEvents_153.h"
#include "scripts/menu/SceneEvents_154.h"
#include "scripts/menu/SceneEvents_155.h"
#include "scripts/menu/SceneEvents_156.h"
#include "scripts/menu/SceneEvents_158.h"
#include "scripts/menu/SceneEvents_159.h"
#include "scripts/menu/SceneEvents_20.h"
#include "scripts/menu/SceneEvents_72.h"
#include "scripts/menu/SceneEvents_76.h"
#include "scripts/menu/SceneEvents_77.h"

namespace dx {

// The title menu, the name entry, the prompts and the developers' test scenes.
void registerMenuScripts(ClassRegistry& registry) {
  // The numbers below neither rise nor fall throughout: 159 stands before 139, and 145 before 144.
  // To check that a class is present, search for its number instead of judging by its place.
  DX_REGISTER(registry, SceneEvents_76);
  DX_REGISTER(registry, SceneEvents_77);
  DX_REGISTER(registry, SceneEvents_153);
  DX_REGISTER(registry, SceneEvents_154);
  DX_REGISTER(registry, SceneEvents_155);
  DX_REGISTER(registry, SceneEvents_156);
  DX_REGISTER(registry, SceneEvents_159);
  DX_REGISTER(registry, SceneEvents_139);
  DX_REGISTER(registry, SceneEvents_149);
  DX_REGISTER(registry, SceneEvents_141);
  DX_REGISTER(registry, SceneEvents_142);
  DX_REGISTER(registry, SceneEvents_143);
  DX_REGISTER(registry, SceneEvents_145);
  DX_REGISTER(registry, SceneEvents_144);
  DX_REGISTER(registry, SceneEvents_158);
  DX_REGISTER(registry, SceneEvents_72);
  DX_REGISTER(registry, SceneEvents_20);
  DX_REGISTER(registry, SceneEvents_138);
  DX_REGISTER(registry, SceneEvents_127);
}

}  // namespace dx
