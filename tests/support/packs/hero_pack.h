// The hero's missions for the scene harness. The hero type is defined here once: a dynamic
// 16 × 30 box of mass 1 in group 0 that never turns, with every look the hero's behaviours
// ask for. Two missions share the 960 × 320 scene 39 (a 60-tile floor whose top is at
// y = 288) and the game's keys for the controls:
//   heroMission   movement: gravity 60, the floor, the hero standing on it, a ladder and a
//                 dust puff type, the jump sound and a stand-in gun ("GunLogic") to add
//   combatMission weapons, health, grenades, pickups and recon: no gravity, no floor, the
//                 hero floating at (100, 100), the sixteen hero types a spawner picks from,
//                 the things they fire, meet and pick up, a "HUD Render" stand-in whose
//                 "SceneStart" holds for the first second, a "PlaySFX" switch, the game's
//                 attribute defaults and the PreMain scene (126)
// Both return a SceneDesc the test edits before building its SceneHarness.
#pragma once

#include <string>
#include <vector>

#include "support/scene_harness.h"

namespace dx::testing {

inline constexpr int kMissionSceneId = 39;
inline constexpr int kHeroType = 1181;
inline constexpr int kHeroId = 1;         // placed-actor id of the hero
inline constexpr double kFloorTop = 288;  // top of the floor's tile row
inline constexpr double kHeroWidth = 16, kHeroHeight = 30;

// Movement mission.
inline constexpr int kLadderType = 1032;  // a 16 × 64 sensor in collision group 31
inline constexpr int kDustType = 655;
inline constexpr int kJumpSound = 1153;

// Combat mission.
inline constexpr int kBullet = 435, kGrenade = 1067, kFlare = 1001, kExplosion = 979, kBlood = 1082;
inline constexpr int kWater = 634, kHealthKit = 1034, kSaw = 1040, kEnemy = 514, kEnemyShot = 757;
inline constexpr int kGrenadeBox = 1030;
inline constexpr int kPreMainSceneId = 126;

// The hero type under this id with these behaviours.
ActorType heroType(int id, std::vector<ScriptUse> scripts);

// A mission with these behaviours on the hero; a floating hero without gravity when floor
// is false.
SceneDesc heroMission(std::vector<ScriptUse> heroScripts, bool floor = true);
SceneDesc combatMission(std::vector<ScriptUse> heroScripts);
// Where the hero is placed (the description's actor with kHeroId).
PlacedActor& heroPlacement(SceneDesc& desc);

// The hero's behaviours with the stand-in animation names ("Walk Right", "Idle Left" …),
// under the behaviour names the game addresses.
ScriptUse animationManagerUse();
ScriptUse onGroundUse();
ScriptUse walkingUse();
ScriptUse jumpingUse();
// The touch twins, and the game attributes of the touch build with the joystick chosen.
ScriptUse walkingMobileUse();
ScriptUse jumpingMobileUse();
void makeTouchBuild(SceneDesc& desc);
ScriptUse fallingUse();
ScriptUse slowdownUse();
ScriptUse runningUse();
ScriptUse duckingUse();
ScriptUse groundPoundUse();
ScriptUse smoothCameraUse();
ScriptUse positionPublisherUse();
ScriptUse tracerUse();
ScriptUse ladderUse();
// A stand-in gun that publishes "RELOAD" false, as the real gun does from its start.
ScriptUse gunDoubleUse();
// Every movement behaviour in the game's order, with the gun double.
std::vector<ScriptUse> movementScripts();

}  // namespace dx::testing
