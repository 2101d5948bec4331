/*
 * A timer raises _Eject, and the change listener on it lowers it again and creates the actor.
 */
#include "scripts/enemies/Design_682_682_EnemySpawn.h"

#include "platform/script/actor.h"

namespace dx {

namespace {
constexpr int kSpawnSound = 467;
}  // namespace

void Design_682_682_EnemySpawn::init() {
  runPeriodically(
      _SpawnTimer * 1000,
      [this] {
        if (isEnabled() && !_Eject) setAndNotify(_Eject, true);
      },
      actor);
  onChange(_Eject, [this](const Value& v) {
    if (!isEnabled() || !v.boolean()) return;
    // Lowered so that the next tick can raise it; the notice of false stops at the test above.
    setAndNotify(_Eject, false);
    createRecycledActor(_SpawnActor, actor->getXCenter() + xOffset, actor->getYCenter() + yOffset, FRONT);
    playSound(getSound(kSpawnSound));
  });
}

}  // namespace dx
