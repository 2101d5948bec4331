// "HealthManager_Enemy": an enemy's health and every way it dies. Hits by the hero's bullets,
// flares on the beast's weak spot, blasts, water and the elevator become damage or a kill;
// a kill sends the death events in a fixed order, raises "EnemyKill" and puts the enemy on
// "EnemyList", so that it stays dead when the mission reloads. At its start every enemy
// counts the live counted enemies into "EnemyCount" while no kill is recorded yet. It also
// freezes the enemy's movement and AI while the game is paused.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_800_800_HealthManagerEnemy : public ActorScript {
 public:
  explicit Design_800_800_HealthManagerEnemy(Engine& engine);
  void init() override;

  DX_ATTR(double, _InitialHealth, "Initial Health", 2);
  DX_ATTR(double, _DamageGiven, "Damage Given", 1);
  DX_ATTR(double, _Health, "Health", 2);
  DX_ATTR(bool, _hit, "hit", false);
  DX_ATTR(double, _EnemyID, "EnemyID", 0);
  DX_ATTR(double, _EnemyCounter, "EnemyCounter", 0);
  DX_ATTR(ActorRef, _EnemyType, "EnemyType");
  DX_ATTR(bool, _Kill, "Kill", false);
  DX_ATTR(bool, _ElevatorKill, "ElevatorKill", false);
  DX_ATTR(bool, _BeastBullet, "BeastBullet", false);
  DX_ATTR(bool, _BeastFlare, "BeastFlare", false);
  DX_ATTR(bool, _HitX, "HitX", false);
  DX_ATTR(bool, _DiffEasy, "DiffEasy", false);
  DX_ATTR(bool, _IsPaused, "IsPaused?", false);
  DX_ATTR(ActorRef, _ZombieDeath, "ZombieDeath");
  // Kept for the content; nothing here reads them.
  DX_ATTR(double, _AddKill, "AddKill", 0);
  DX_ATTR(List, _EmptyList, "EmptyList", makeList());
  DX_ATTR(bool, _SceneStart, "Scene Start", true);
  DX_ATTR(double, _Random, "Random", 0);
  DX_ATTR(bool, _KickBarrier, "KickBarrier", false);
  DX_ATTR(bool, _KickBoss, "KickBoss", false);
  DX_ATTR(bool, _KickSkeleton, "KickSkeleton", false);
  DX_ATTR(bool, _KickTurret, "KickTurret", false);
  DX_ATTR(bool, _KickZF1, "KickZF1", false);
  DX_ATTR(bool, _KickZM2, "KickZM2", false);
  DX_ATTR(bool, _KickZF2, "KickZF2", false);
  DX_ATTR(bool, _KickZM1, "KickZM1", false);
  DX_ATTR(bool, _KickAlienPod, "KickAlienPod", false);
  DX_ATTR(bool, _FirstCount, "FirstCount?", true);
  DX_ATTR(std::string, _EnemyIDtag, "EnemyIDtag", "");
  DX_ATTR(double, _TimeBeforeReload, "Time Before Reload", 0);

 private:
  bool ownType(int typeId) const;
  double difficultyFactor() const { return _DiffEasy ? 1 : 0.5; }
  double hitPowerFactor() const { return _HitX ? 2 : 1; }
  double hitDamage() const { return _DamageGiven * difficultyFactor() * hitPowerFactor(); }
  Group ownShapeGroup(const Collision& c) const;
  void countEnemies();

  // Contact rules, in the order they run for each contact.
  void bulletHit(const Collision& c);
  void drowning(const Collision& c);
  void blastKill(const Collision& c);
  void uncountedBlastKill(const Collision& c);
  void blastAfterDamage(const Collision& c);
  void shieldHit(const Collision& c, int projectileType);
  void weakSpotBullet(const Collision& c);
  void weakSpotFlare(const Collision& c);

  // Hit resolution and the beast's weak spot.
  void resolveHit(const Value& v);
  void resolveUncountedHit(const Value& v);
  void weakSpotBulletDamage(const Value& v);
  void weakSpotFlareDamage(const Value& v);
  void damageOrKill(double damage, bool tellDamaged);

  // The kill sequences.
  void standardKill(const Value& v);
  void zombieKill(const Value& v);
  void elevatorKill(const Value& v);
  void countedDeath();
  void debugKill();

  // Pause.
  void pauseReRead();
  void switchForPause(const Value& v, bool pausing);
};

}  // namespace dx
