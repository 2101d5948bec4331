/*
 * Leaves the watching and the one-second wait to the base class.
 */
#include "scripts/level/SceneEvents_42.h"

namespace dx {

void SceneEvents_42::init() { goalAfterKilled(226); }

}  // namespace dx
