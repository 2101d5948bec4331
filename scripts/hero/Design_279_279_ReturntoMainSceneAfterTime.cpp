#include "scripts/hero/Design_279_279_ReturntoMainSceneAfterTime.h"

namespace dx {

namespace {
constexpr int kPreMainScene = 126;
}

void Design_279_279_ReturntoMainSceneAfterTime::init() {
  runLater(2000, [this] {
    if (isEnabled()) switchScene(Value(kPreMainScene), createFadeOut(1.0), createFadeIn(1.0));
  });
}

}  // namespace dx
