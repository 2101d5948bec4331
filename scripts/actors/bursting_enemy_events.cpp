#include "scripts/actors/bursting_enemy_events.h"

namespace dx {

BurstingEnemyEvents::BurstingEnemyEvents(Engine& engine, Freezes freezes, const DeathBurst& burst)
    : EnemyPauseBlock(engine, freezes) {
  event("_customEvent_healthDepleted", [this, &burst](const Args&) { burstApart(*this, burst, _Mobile); });
}

}  // namespace dx
