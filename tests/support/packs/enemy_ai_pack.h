// A small arena for the enemies' ways of moving and attacking: scene 39 "01", 1200 × 400, no
// gravity, the hero (type 1181, placed id 1, a 16 × 30 box in group 0 that nothing pushes
// about) and the enemy types a test adds. Enemies are floating boxes in group 4 that touch the
// hero and the terrain; each carries the test's behaviours and "Shout Log", which writes the
// events its actor hears into the harness's events as "Follow on 2" (event, placed id). The
// hero carries the log too, so "SpiderAttack on 1" shows a spider's strike reaching him. The
// sound switch "PlaySFX" is on; "Player X" and "Player Y" start at the hero's place.
#pragma once

#include <string>
#include <vector>

#include "support/scene_harness.h"

namespace dx::testing::ai {

inline constexpr int kHeroType = 1181, kHeroId = 1, kEnemyId = 2;
inline constexpr int kShotType = 757, kShotSound = 728;

SceneDesc arena(double heroX = 100, double heroY = 100);
// An enemy type of id 700 + n with these looks (the first the default) and behaviours.
ActorType& addEnemyType(SceneDesc& desc, int id, double w, double h, const std::vector<std::string>& looks,
                        std::vector<ScriptUse> behaviours);
void put(SceneDesc& desc, int placedId, int typeId, double x, double y);

// "on <id>" events heard by that actor, in order, without the suffix.
std::vector<std::string> heard(const SceneHarness& scene, int placedId);

}  // namespace dx::testing::ai
