// "GunLogic": the hero's gun. It takes the weapon from "WeaponArmed", fires bullets (actor
// type 435) from the hero's side and blocks itself for the weapon's cool-down, counts the
// rounds of "Ammunition", the loaded magazine and the spare magazines, reloads on "Reload",
// and publishes "LOAD", "MAGS" and "RELOAD" on the hero for the HUD and the walking stance.
// On the touch build the touch HUD's FIREON / FIREOFF / RELOADER events drive it instead.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_833_833_GunLogic : public ActorScript {
 public:
  explicit Design_833_833_GunLogic(Engine& engine);
  void init() override;

  DX_ATTR(bool, _AbletoFire, "Able to Fire", true);
  DX_ATTR(double, _MaxFireSpeed, "Min Fire Time", 0.2);
  DX_ATTR(double, _BulletVelocity, "Bullet Velocity", 60);
  DX_ATTR(const Sound*, _GunFireSound, "Gun Fire Sound", nullptr);
  DX_ATTR(double, _PlayerAmmo, "Player Ammo", 0);
  DX_ATTR(bool, _Fire, "Fire", false);
  DX_ATTR(bool, _Reload, "Reload", false);
  DX_ATTR(double, _Load, "Load", 0);
  DX_ATTR(double, _MagazineSize, "Magazine Size", 20);
  DX_ATTR(double, _Mags, "Mags", 0);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(double, _WeaponArmed, "WeaponArmed", 0);
  DX_ATTR(const Sound*, _ReloadSound, "Reload Sound", nullptr);

 private:
  // Desktop handlers test `_Mobile` false, touch handlers true.
  bool mayShoot(bool touchPath, int weapon) const;
  void shot(int weapon);
  void spread(bool touchPath);
  void makeBullet(double x, double y, const char* animation, double vx, const Value& vy);
  void startCoolDown(int weapon);
  void coolDownEnd();
  void reloadStart();
  void refill(const Value& v);
  void pickup();
  void magazineSetUp();
  void publishCounts();
  void spareMagazinesFrom(double rounds);
  void freeUnlessCooling();

  // A shot's round is spent when its cool-down ends; the set-up and a reload's end must not
  // free the gun before then, or a second shot spends the same round and the load runs below 0.
  int coolDownsPending_ = 0;
};

}  // namespace dx
