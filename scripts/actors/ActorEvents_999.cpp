#include "scripts/actors/ActorEvents_999.h"

#include "platform/script/actor.h"

namespace dx {

void ActorEvents_999::init() {
  setAndNotify(_Random, static_cast<double>(randomInt(1, 3)));
  // The third look is the type's own.
  if (_Random == 1)
    actor->setAnimation("1");
  else if (_Random == 2)
    actor->setAnimation("2");
  const double wide = randomInt(120, 240) / 100.0;
  const double tall = randomInt(75, 125) / 100.0;
  actor->growTo(wide, tall, 0.1);
}

}  // namespace dx
