/*
 * Copies the game's pause flag into _IsPaused and lets the change of that attribute do the work.
 * The preferences event, ESC and a pad back button lead to syncIsPaused, whose notification
 * reaches the two listeners set in init: one acts on true, the other on false. Both walk the same
 * list of behaviour names, so what a pause freezes and what a resume restores stay matched.
 */
#include "scripts/actors/enemy_pause_block.h"

#include <span>

#include "platform/script/actor.h"
#include "scripts/common/bindings.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

// The gun comes last, so the shorter set is the longer one without it.
constexpr const char* kFrozen[] = {
    "Walking",  "Walking_Mobile", "Jumping",   "Jumping_Mobile",       "Animal_AI", "Beast_AI", "Boss_AI",
    "Drone_AI", "Enemy AI",       "Zombie AI", "Enemy Fire Projectile"};

// With the gun the span covers 11 names, without it the first 10. A name added after the gun would
// break this.
std::span<const char* const> frozenNames(EnemyPauseBlock::Freezes f) {
  const size_t n = f == EnemyPauseBlock::Freezes::MovementAiAndGun ? std::size(kFrozen) : std::size(kFrozen) - 1;
  return {kFrozen, n};
}

}  // namespace

EnemyPauseBlock::EnemyPauseBlock(Engine& engine, Freezes freezes) : ActorScript(engine), freezes_(freezes) {
  event(game::ev::kPrefs, [this](const Args&) {
    syncIsPaused();
    // The touch build looks again after 100 ms and reloads the scene if _IsPaused is false by
    // then.
    if (game::isMobileTrue(*this))
      runLater(
          100, [this] { reloadIfResumed(); }, actor);
  });
}

void EnemyPauseBlock::init() {
  // Runs before addExtras, so a type's extras already find the flag set.
  if (Attr<bool>* mobile = mobileFlag()) setAndNotify(*mobile, game::isMobileTrue(*this));
  addExtras();
  addKeyStateListener("ESC", [this](bool pressed, bool) {
    // The flag is read 100 ms after the press, so a change that the same press causes meanwhile is
    // seen.
    if (isEnabled() && pressed && !game::isMobileTrue(*this))
      runLater(
          100, [this] { syncIsPaused(); }, actor);
  });
  addAnyGamepadPressedListener([this](const std::string& button) {
    if (isEnabled() && game::isPadBack(button))
      runLater(
          100, [this] { syncIsPaused(); }, actor);
  });
  onChange(_IsPaused, [this](const Value& v) { pauseEnemy(v); });
  onChange(_IsPaused, [this](const Value& v) { resumeEnemy(v); });
}

void EnemyPauseBlock::syncIsPaused() { setAndNotify(_IsPaused, game::gameFlag(*this, game::ga::kIsPaused)); }

// The behaviours go off before the enemy is held, so none of them can set a new speed afterwards.
void EnemyPauseBlock::pauseEnemy(const Value& v) {
  if (!isEnabled() || !isTrue(v)) return;
  if (actor->isOnScreen()) actor->setAlpha(0);
  for (const char* name : frozenNames(freezes_))
    if (actor->isBehaviorEnabled(name)) actor->disableBehavior(name);
  // A switched-off walk or AI leaves its last speed behind; the enemy stands until resumed.
  actor->holdStill();
}

// The reverse of pauseEnemy: the hold is released first, so the behaviours start on an enemy that
// can move.
void EnemyPauseBlock::resumeEnemy(const Value& v) {
  if (!isEnabled() || isTrue(v)) return;
  if (actor->isOnScreen()) actor->setAlpha(1);
  actor->letGo();
  for (const char* name : frozenNames(freezes_))
    if (!actor->isBehaviorEnabled(name)) actor->enableBehavior(name);
}

// The touch build comes back from its pause overlay by reloading the mission.
void EnemyPauseBlock::reloadIfResumed() {
  if (!_IsPaused) reloadCurrentScene({}, createCrossfadeTransition(0.1));
}

}  // namespace dx
