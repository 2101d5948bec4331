// The enemies' mission for the scene harness: scene 39 "01", 960 × 320, no gravity, the
// camera at the left edge. The hero is a 16 × 30 box (type 1181, group 0) placed at
// (100, 100) with the behaviours a test gives. Every enemy type the game counts, the
// uncounted one and the beast (a shield in group 4 over a weak spot in group 27) are
// heavy floating boxes with their own event scripts; the test adds their behaviours. The hero's
// bullet (group 20) carries the game's impact and life behaviours; the flare, explosion,
// water, effects, corpse and drops are the game's types with their event scripts. A
// "HUD Render" stand-in marks the scene's first second and a "PlaySFX" switch is on.
//
// "Death Watch" (deathWatchUse()) sits on an enemy and writes the events the enemy hears
// into the harness's events, with "EnemyKill" and the length of "EnemyList" at that moment:
// "healthDepleted kills=1 listed=0".
#pragma once

#include <string>
#include <vector>

#include "support/scene_harness.h"

namespace dx::testing::enemy {

inline constexpr int kMissionId = 39;
inline constexpr int kHeroType = 1181, kHeroId = 1;
inline constexpr int kBullet = 435, kFlare = 1001, kExplosion = 979, kWater = 634, kGrenade = 1067;
inline constexpr int kSpark = 999, kBlood = 1082, kDebris = 977, kCorpse = 1282, kDroplet = 1006;
inline constexpr int kBeast = 1213, kUncounted = 1094, kBoss = 725, kWalker = 514, kZombie = 537;
inline constexpr int kAnimal = 961, kCountedEnemy = 533, kPod = 1092;
inline constexpr int kSpider = 1003, kDrone = 1008, kFollower = 1018;
inline constexpr int kAmmoDrop = 1090, kSpawner = 1110;
inline constexpr int kDropSound = 1240, kBurstSound = 727, kPickupSound = 925, kSpawnSound = 467;
inline constexpr int kArmourGroup = 4, kBleedingGroup = 27, kTerrainGroup = 1;

SceneDesc mission();
// The type's behaviours after its event script (an enemy type of the mission, or any other).
ActorType& type(SceneDesc& desc, int id);
void giveBehaviours(SceneDesc& desc, int typeId, std::vector<ScriptUse> behaviours);
// Places an actor of the type; placed ids are the test's.
void put(SceneDesc& desc, int placedId, int typeId, double x, double y);

ScriptUse healthUse(double initialHealth = 2, double damageGiven = 1);
ScriptUse deathWatchUse();

// A bullet of the hero's at (x, y) flying with this velocity, as the gun makes them.
ActorRef fire(SceneHarness& scene, double x, double y, double vx, double vy = 0);

}  // namespace dx::testing::enemy
