/*
 * Sets the look once, at init, through the base class's null-checked lookup.
 */
#include "scripts/level/SceneEvents_41.h"

namespace dx {

void SceneEvents_41::init() { setLook(189, "2"); }

}  // namespace dx
