/*
 * One kill rule, registered at the start, is all this mission adds.
 */
#include "scripts/level/SceneEvents_109.h"

namespace dx {

void SceneEvents_109::init() { removeWhenKilled(480, {136}); }

}  // namespace dx
