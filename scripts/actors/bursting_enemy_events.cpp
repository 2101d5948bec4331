/*
 * Ties the health-depleted event to burstApart, on top of the pause block.
 */
#include "scripts/actors/bursting_enemy_events.h"
#include "scripts/common/keys.h"

namespace dx {

BurstingEnemyEvents::BurstingEnemyEvents(Engine& engine, Freezes freezes, const DeathBurst& burst)
    : EnemyPauseBlock(engine, freezes) {
  // The row is captured by reference, so it must outlive the script, as the types' file-level
  // constants do.
  event(game::ev::kHealthDepleted, [this, &burst](const Args&) { burstApart(*this, burst, _Mobile); });
}

}  // namespace dx
