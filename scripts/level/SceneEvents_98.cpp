/*
 * Passes the watched actor first and the one to remove second.
 */
#include "scripts/level/SceneEvents_98.h"

namespace dx {

void SceneEvents_98::init() { removeWhenCreated(127, 79); }

}  // namespace dx
