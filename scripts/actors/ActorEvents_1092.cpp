/*
 * Adds a death burst and random hops to the shared pause block. One timer stores a new roll in
 * _Random each second, and a second timer of the same period reads it and may hop; that attribute
 * is all that links them.
 */
#include "scripts/actors/ActorEvents_1092.h"

#include "platform/script/actor.h"
#include "scripts/actors/death_burst.h"
#include "scripts/common/keys.h"

namespace dx {

namespace {
constexpr DeathBurst kBurst = {false, false, false, 0, 0, BACK, 64, 64, 30, 5, 20};
}  // namespace

ActorEvents_1092::ActorEvents_1092(Engine& engine) : EnemyPauseBlock(engine, Freezes::MovementAiAndGun) {
  event(game::ev::kHealthDepleted, [this](const Args&) { burstApart(*this, kBurst, false); });
}

void ActorEvents_1092::addExtras() {
  runPeriodically(
      1000,
      [this] {
        if (isEnabled()) setAndNotify(_Random, static_cast<double>(randomInt(1, 4)));
      },
      actor);
  runPeriodically(
      1000,
      [this] {
        if (!isEnabled()) return;
        // A roll of 2 or 4 hops, 1 or 3 does not; the starting value 0 matches neither, so there
        // is no hop before the first roll.
        for (double roll : {2.0, 4.0})
          if (_Random == roll) hop();
      },
      actor);
}

void ActorEvents_1092::hop() {
  // Y grows downwards, so -30 moves up and the later 30 moves down.
  actor->setYVelocity(-30);
  runLater(
      1200, [this] { actor->setYVelocity(30); }, actor);
}

}  // namespace dx
