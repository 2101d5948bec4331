/*
 * Switches a fixed list of the enemy's behaviours by name through one shared routine, first at
 * start and then as the position listeners report a crossing of the screen edge.
 */
#include "scripts/enemies/Design_855_855_Awareness.h"

#include "platform/script/actor.h"

namespace dx {

namespace {
// Switched in this order; names the enemy does not carry change nothing.
constexpr const char* kOffScreen[] = {
    "HealthManager_Enemy", "Enemy Fire Projectile", "Zombie AI",  "Animal_AI",   "Drone_AI",
    "DeathSpawner",        "Hide When Paused",      "EnemySound", "FollowTarget"};
}  // namespace

void Design_855_855_Awareness::init() {
  if (!actor->isOnScreen()) switchAll(false);
  addActorPositionListener(actor, [this](bool enteredScreen, bool, bool, bool) {
    // A crossing while this behaviour is disabled is skipped and not made up for when it is
    // enabled again.
    if (enteredScreen && isEnabled()) switchAll(true);
  });
  addActorPositionListener(actor, [this](bool, bool leftScreen, bool, bool) {
    if (leftScreen && isEnabled()) switchAll(false);
  });
}

void Design_855_855_Awareness::switchAll(bool on) {
  for (const char* name : kOffScreen) {
    if (on)
      actor->enableBehavior(name);
    else
      actor->disableBehavior(name);
  }
}

}  // namespace dx
