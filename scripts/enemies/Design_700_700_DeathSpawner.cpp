/*
 * Rolls a number once at the start and, when the health-depleted event sets _SpawnIt, compares it
 * with the drop table through one listener per rule; a match creates the item at the actor's
 * centre plus the offsets. No roll stands in two rules, so at most one rule matches.
 */
#include "scripts/enemies/Design_700_700_DeathSpawner.h"

#include <vector>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/values.h"

namespace dx {

namespace {

constexpr int kDropSound = 1240;

// The drop roll: the item each roll leaves; other rolls leave nothing.
struct DropRule {
  int item;
  std::vector<int> rolls;
};
const DropRule kDrops[] = {{555, {3}}, {527, {4, 12}}, {1090, {2, 17}}};

}  // namespace

Design_700_700_DeathSpawner::Design_700_700_DeathSpawner(Engine& engine) : ActorScript(engine) {
  event(game::ev::kHealthDepleted, [this](const Args&) { setAndNotify(_SpawnIt, true); });
}

void Design_700_700_DeathSpawner::init() {
  setAndNotify(_Randomizer, static_cast<double>(randomInt(1, 17)));
  setAndNotify(_SpawnIt, false);
  for (const DropRule& rule : kDrops)
    onChange(_SpawnIt, [this, &rule](const Value& v) {
      // A roll of 12 matches only {4, 12} and leaves item 527; a roll of 5 leaves nothing.
      if (!isEnabled() || !isTrue(v)) return;
      for (int roll : rule.rolls)
        if (_Randomizer == roll) drop(rule.item);
    });
}

void Design_700_700_DeathSpawner::drop(int itemType) {
  createRecycledActor(getActorType(itemType), actor->getXCenter() + xOffset, actor->getYCenter() + yOffset, FRONT);
  if (game::gameFlag(*this, game::ga::kPlaySfx)) playSound(getSound(kDropSound));
}

}  // namespace dx
