#include "scripts/enemies/Design_635_635_DieAfterTime.h"

#include <cmath>

#include "platform/script/actor.h"

namespace dx {

void Design_635_635_DieAfterTime::init() {
  // The fade starts at once, not at the end of the life.
  if (fadeOut) actor->fadeTo(0, fadeDuration, Easing::QuadOut);
  runLater(
      std::trunc(time * 1000), [this] { recycleActor(actor); }, actor);
}

}  // namespace dx
