/*
 * Five independent rules; the death of 194 alone removes two placed actors.
 */
#include "scripts/level/SceneEvents_112.h"

namespace dx {

void SceneEvents_112::init() {
  removeWhenKilled(194, {33, 32});
  removeWhenKilled(195, {201});
  removeWhenKilled(196, {202});
  removeWhenKilled(197, {203});
  removeWhenKilled(198, {204});
}

}  // namespace dx
