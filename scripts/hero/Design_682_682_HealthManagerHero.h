// "HealthManager_Hero": the hero's health and every way the hero dies. Contacts with enemies,
// projectiles, hazards and explosions, and a spider's attack, take hits whose damage depends
// on the difficulty and the body armour; health kits heal; used-up health, the elevator, a
// saw and water each count a lost life and restart the mission at the last checkpoint.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_682_682_HealthManagerHero : public ActorScript {
 public:
  explicit Design_682_682_HealthManagerHero(Engine& engine);
  void init() override;

  DX_ATTR(double, _InitialHealth, "Initial Health", 5.0);
  DX_ATTR(double, _DamageGiven, "Damage Given", 0.5);
  DX_ATTR(double, _Health, "Health", 1.0);
  DX_ATTR(double, _DeathCounter, "DeathCounter", 0);
  DX_ATTR(bool, _HealthDepleted, "HealthDepleted", false);
  DX_ATTR(const Sound*, _DamageSound, "Damage Sound", nullptr);
  DX_ATTR(bool, _WasHit, "WasHit", false);
  DX_ATTR(const Sound*, _HealthKitSound, "HealthKit Sound", nullptr);
  DX_ATTR(const Sound*, _SpiderAttackSound, "Spider Attack Sound", nullptr);
  DX_ATTR(bool, _SpiderAttack, "SpiderAttack", false);
  DX_ATTR(const Sound*, _KickSound, "Kick Sound", nullptr);
  DX_ATTR(const Sound*, _ReloadSound, "Reload Sound", nullptr);
  DX_ATTR(double, xDirection, "X Direction", 0);
  DX_ATTR(double, yDirection, "Y Direction", 0);
  DX_ATTR(bool, _WaterHit, "WaterHit", false);
  DX_ATTR(double, _TimeBeforeReload, "Time Before Reload", 0.2);
  DX_ATTR(double, _FadeOutTime, "Fade Out Time", 0);
  DX_ATTR(double, _FadeInTime, "Fade In Time", 0);
  DX_ATTR(bool, _SawKill, "Saw Kill", false);
  DX_ATTR(bool, _ElevatorKill, "ElevatorKill", false);

 private:
  // Adds a contact handler that acts on an other actor of that type or group.
  void onContact(int typeOrGroup, void (Design_682_682_HealthManagerHero::*effect)(const ActorRef&));
  void onFlag(const Attr<bool>& flag, void (Design_682_682_HealthManagerHero::*effect)());
  bool takeHit();
  void hit(const ActorRef&) { takeHit(); }
  void projectileHit(const ActorRef& projectile);
  void sawContact(const ActorRef&);
  void waterContact(const ActorRef&);
  void healthKit(const ActorRef&);
  void settleHit(bool armoured);
  double damage() const;
  void clearHit();
  void countLostLife();
  void deathReload();
  void sawDeath();
  void bloodSpray();
  void elevatorDeath();
  void spiderAttack();
  void lowHealthWarning();
};

}  // namespace dx
