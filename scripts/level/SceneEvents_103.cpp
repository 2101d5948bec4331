/*
 * Three independent rules, so the guards may die in any order.
 */
#include "scripts/level/SceneEvents_103.h"

namespace dx {

void SceneEvents_103::init() {
  removeWhenKilled(197, {72});
  removeWhenKilled(198, {74});
  removeWhenKilled(196, {10});
}

}  // namespace dx
