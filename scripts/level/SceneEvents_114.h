// Mission "30", the end of the campaign's fourth chapter: it marks the campaign as over,
// readies the final mission's flares, opens ways as its guards die, and leads the hero
// straight on into mission "31" when he walks out through the exit.
#pragma once

#include "scripts/level/level_attribute_sets.h"

namespace dx {

class SceneEvents_114 : public WeaponsSet {
 public:
  explicit SceneEvents_114(Engine& engine) : WeaponsSet(engine) {}
  void init() override;

  DX_ATTR(double, _enemy, "enemy", 0);
  DX_ATTR(double, _enemybleed, "enemy bleed", 0);
  DX_ATTR(ActorRef, _Hero, "Hero");

 private:
  void countEnemies(int group);
  void leave(const ActorRef& hero);
  void closeMission();
};

}  // namespace dx
