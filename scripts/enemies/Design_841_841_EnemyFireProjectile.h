// "Enemy Fire Projectile": an enemy's gun. Once the hero has come within its range it fires
// a projectile at him, then another after a random pause, and so on: each shot plans the
// next, and the chain goes on after the hero has backed off, until the gun is switched off
// at the moment of a shot. Pause, the off-screen switch and the laser range switch it by name.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_841_841_EnemyFireProjectile : public ActorScript {
 public:
  explicit Design_841_841_EnemyFireProjectile(Engine& engine);
  void init() override;

  DX_ATTR(double, _Delay, "Delay", 0.3);  // kept for the content; nothing reads it
  DX_ATTR(bool, _Firing, "Firing", false);
  DX_ATTR(double, _FiringSpeed, "Firing Speed", 30);
  DX_ATTR(double, _OffsetX, "Offset X", 0);
  DX_ATTR(double, _OffsetY, "Offset Y", 0);        // measured upwards
  DX_ATTR(ActorRef, _TargetActor, "TargetActor");  // kept for the content
  DX_ATTR(bool, _FireDelay, "FireDelay", false);   // kept for the content
  DX_ATTR(double, _Random, "Random", 0);
  DX_ATTR(const ActorType*, _Projectile, "Projectile", nullptr);
  DX_ATTR(const Sound*, _ShootSound, "Shoot Sound", nullptr);
  DX_ATTR(ActorRef, _Object, "Object");  // kept for the content
  DX_ATTR(double, _Distance, "Distance", 0);
  DX_ATTR(double, _MinimumFireTime, "Minimum Fire Time", 0.5);
  DX_ATTR(double, _MaximumFireTime, "Maximum Fire Time", 3.0);
  DX_ATTR(ActorRef, _Hero, "Hero");
  DX_ATTR(bool, _Ranger, "Ranger", false);
  DX_ATTR(double, _HeroRange, "Hero Range", 200);

 private:
  void shoot();
  double pauseSeconds() const;
  // A chain of shots is under way: its next shot is planned, or was planned while the gun
  // was on. A range entry while one runs starts no second chain.
  bool chainRunning_ = false;
};

}  // namespace dx
