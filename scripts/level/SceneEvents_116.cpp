/*
 * Pairs five watched actors with one target each, then adds the debug ammunition key.
 */
#include "scripts/level/SceneEvents_116.h"

namespace dx {

void SceneEvents_116::init() {
  removeWhenKilled(510, {142});
  removeWhenKilled(512, {143});
  removeWhenKilled(513, {144});
  removeWhenKilled(519, {291});
  removeWhenKilled(518, {287});
  debugAmmunitionKey();
}

}  // namespace dx
