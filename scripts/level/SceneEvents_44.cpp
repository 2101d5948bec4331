/*
 * Sets the kMap05 game attribute to false as the scene starts.
 */
#include "scripts/level/SceneEvents_44.h"

#include "scripts/common/keys.h"

namespace dx {

void SceneEvents_44::init() { clearFlag(game::ga::kMap05); }

}  // namespace dx
