/*
 * Starts one 2000 ms timer at initialisation and tests the enabled flag only when it fires.
 */
#include "scripts/hero/Design_279_279_ReturntoMainSceneAfterTime.h"

#include "scripts/common/scene_ids.h"

namespace dx {

void Design_279_279_ReturntoMainSceneAfterTime::init() {
  runLater(2000, [this] {
    if (isEnabled()) switchScene(Value(game::scene::kPreMain), createFadeOut(1.0), createFadeIn(1.0));
  });
}

}  // namespace dx
