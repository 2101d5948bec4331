/*
 * Fires, counts and reloads through a few shared fields: _AbletoFire is the gate that mayShoot()
 * tests, _Load the rounds in the gun, _Mags the spare magazines and _PlayerAmmo the total. A shot
 * passes mayShoot(), makes its bullets and starts a cool-down; the round is taken from _Load and
 * _PlayerAmmo only when that cool-down ends. A reload sets _Reload, whose listener refill() fills
 * _Load, and a timer opens the gate again. init() loads the gun at once and magazineSetUp()
 * settles the counts 300 ms later. Desktop and touch have separate handlers, told apart by
 * _Mobile.
 */
#include "scripts/hero/Design_833_833_GunLogic.h"

#include <cmath>

#include "platform/script/actor.h"
#include "scripts/common/keys.h"
#include "scripts/common/sounds.h"
#include "scripts/common/values.h"
#include "scripts/common/weapons.h"

namespace dx {

namespace {

constexpr int kBulletType = 435;
constexpr double kReloadMs = 1300;
constexpr int kSpreadWeapon = 7;
constexpr int kRapidWeapon = 8;  // fires at half the cool-down

using game::Weapon;
using game::weaponOf;
// Weapon 7's bullets come from the spread table in spread(), not from its muzzle.

}  // namespace

Design_833_833_GunLogic::Design_833_833_GunLogic(Engine& engine) : ActorScript(engine) {
  _GunFireSound = getSound(439);
  _ReloadSound = getSound(1154);
  event(game::ev::kAmmoPickup, [this](const Args&) { pickup(); });
  event(game::ev::kReloader, [this](const Args&) {
    if (_Mobile) reloadStart();
  });
  event(game::ev::kFireOn, [this](const Args&) {
    if (_Mobile) setAndNotify(_Fire, true);
  });
  event(game::ev::kFireOff, [this](const Args&) {
    if (_Mobile) setAndNotify(_Fire, false);
  });
}

void Design_833_833_GunLogic::init() {
  setAndNotify(_Mobile, game::isMobileTrue(*this));
  setAndNotify(_WeaponArmed, asNumber(getGameAttribute(game::ga::kWeaponArmed)));
  runLater(
      300, [this] { magazineSetUp(); }, actor);
  // Only a number arms a weapon's magazine: a saved text keeps the default size.
  const Value armed = getGameAttribute(game::ga::kWeaponArmed);
  if (const Weapon* w = armed.isNumber() ? weaponOf(armed.number()) : nullptr) setAndNotify(_MagazineSize, w->magazine);
  setAndNotify(_PlayerAmmo, game::countAttribute(*this, game::ga::kAmmunition));
  // Counts whole magazines, the loaded one included until the timer below takes it off: 50 rounds
  // at 20 a magazine give 2, then 20 in _Load and 1 in _Mags.
  spareMagazinesFrom(std::floor(_PlayerAmmo / _MagazineSize));
  actor->setActorValue(game::av::kReload, false);
  if (_Mags >= 1) {
    setAndNotify(_Load, _MagazineSize.get());
    runLater(
        200, [this] { setAndNotify(_Mags, _Mags - 1); }, actor);
  } else {
    // Less than a magazine owned: load what there is now rather than at the set-up, so that
    // a "Fire" held from the scene start cannot spend a round from an empty load and jam
    // the gun at -1.
    setAndNotify(_Load, _PlayerAmmo > _MagazineSize ? _MagazineSize.get() : _PlayerAmmo.get());
  }
  runLater(
      300, [this] { publishCounts(); }, actor);
  if (const Weapon* w = weaponOf(_WeaponArmed)) setAndNotify(_GunFireSound, getSound(w->shotSound));

  addKeyStateListener("Reload", [this](bool pressed, bool) {
    if (isEnabled() && pressed && !_Mobile) reloadStart();
  });
  onChange(_Reload, [this](const Value& v) {
    if (isEnabled()) refill(v);
  });
  addAnyKeyPressedListener([this](const KeyEvent&) {
    if (isEnabled() && isKeyPressed("Fire")) setAndNotify(_Fire, true);
  });
  addAnyKeyReleasedListener([this](const KeyEvent&) {
    if (isEnabled() && isKeyReleased("Fire")) setAndNotify(_Fire, false);
  });
  // Desktop: weapons 1 and 2 once per press, 3 to 6 and 8 while held, 7 at every key press
  // while "Fire" is held.
  for (int w : {1, 2})
    addAnyKeyPressedListener([this, w](const KeyEvent&) {
      if (mayShoot(false, w) && isKeyPressed("Fire")) shot(w);
    });
  auto heldFire = [this](int w) {
    addWhenUpdatedListener({}, [this, w](double, List) {
      if (mayShoot(false, w) && isKeyDown("Fire")) shot(w);
    });
  };
  for (int w : {3, 4, 5, 6}) heldFire(w);
  addAnyKeyPressedListener([this](const KeyEvent&) {
    if (mayShoot(false, kSpreadWeapon) && _Fire) spread(false);
  });
  heldFire(kRapidWeapon);
  // Touch: the same cadences on the FIRE button's `_Fire`.
  for (int w : {1, 2})
    onChange(_Fire, [this, w](const Value& v) {
      if (mayShoot(true, w) && isTrue(v)) shot(w);
    });
  auto heldButton = [this](int w) {
    addWhenUpdatedListener({}, [this, w](double, List) {
      if (mayShoot(true, w) && _Fire) shot(w);
    });
  };
  for (int w : {3, 4, 5, 6}) heldButton(w);
  addMousePressedListener([this] {
    if (mayShoot(true, kSpreadWeapon) && _Fire) spread(true);
  });
  heldButton(kRapidWeapon);
}

// _Load is not tested here: coolDownEnd() leaves _AbletoFire false once the magazine is empty. The
// test of _PlayerAmmo keeps the gun shut after a reload that found no rounds.
bool Design_833_833_GunLogic::mayShoot(bool touchPath, int weapon) const {
  return isEnabled() && _Mobile == touchPath && _WeaponArmed == weapon && _AbletoFire && _PlayerAmmo > 0;
}

void Design_833_833_GunLogic::makeBullet(double x, double y, const char* animation, double vx, const Value& vy) {
  createRecycledActor(getActorType(kBulletType), x, y, FRONT);
  ActorRef bullet = getLastCreatedActor();
  bullet->setAnimation(animation);
  bullet->setXVelocity(vx);
  if (!vy.isNull()) bullet->setYVelocity(vy.number());
}

void Design_833_833_GunLogic::shot(int weapon) {
  // The weapon must be in the table, since the pointer is used at once; muzzleX is mirrored for a
  // hero facing left.
  const Weapon& w = *weaponOf(weapon);
  const bool right = isTrue(actor->getActorValue(game::av::kFacingRight));
  const bool duck = isTrue(actor->getActorValue(game::av::kDuck));
  const double x = actor->getX(true) + (right ? w.muzzleX : -w.muzzleX);
  const double y = actor->getY(true) + (duck ? w.muzzleDucking : w.muzzleStanding);
  makeBullet(x, y, right ? w.rightShot : w.leftShot, right ? _BulletVelocity.get() : -_BulletVelocity, Value());
  startCoolDown(weapon);
}

void Design_833_833_GunLogic::spread(bool touchPath) {
  struct Bullet {
    double y, vx;  // vx as a share of the bullet velocity, signed
    Value vy;
  };
  const bool duck = isTrue(actor->getActorValue(game::av::kDuck));
  const bool right = isTrue(actor->getActorValue(game::av::kFacingRight));
  const double s = right ? 1 : -1;
  // Lowest bullet first; the middle one keeps the y velocity it was made with.
  Bullet bullets[3];
  if (duck) {
    bullets[0] = {30, s, 7};
    bullets[1] = {27, s, Value()};
    bullets[2] = {24, s, -7};
  } else {
    // On the desktop, a standing hero facing right at velocity 60 gives the low, middle and high
    // bullets 57, 60 and 54; on touch facing left both shares stay 1, so all three fly at -60.
    double low = 1, high = 1;
    if (!touchPath)
      low = right ? 0.95 : 0.9, high = right ? 0.9 : 0.95;
    else if (right)
      low = 0.98, high = 0.95;
    bullets[0] = {13, s * low, 7};
    bullets[1] = {10, s, Value()};
    bullets[2] = {7, s * high, -7};
  }
  const char* animation = duck ? (right ? "right" : "left") : (right ? "right3" : "left3");
  const double x = actor->getX(true) + 28 * s;
  for (const Bullet& b : bullets) makeBullet(x, actor->getY(true) + b.y, animation, b.vx * _BulletVelocity, b.vy);
  // One cool-down serves the three bullets, so a spread costs a single round.
  startCoolDown(kSpreadWeapon);
}

void Design_833_833_GunLogic::startCoolDown(int weapon) {
  game::playEffect(*this, _GunFireSound);
  setAndNotify(_AbletoFire, false);
  ++coolDownsPending_;
  // With the default of 0.2 s the gun is blocked for 200 ms, or 100 ms for weapon 8.
  const double seconds = weapon == kRapidWeapon ? _MaxFireSpeed * 0.5 : _MaxFireSpeed.get();
  runLater(
      seconds * 1000, [this] { coolDownEnd(); }, actor);
}

void Design_833_833_GunLogic::coolDownEnd() {
  --coolDownsPending_;
  // The load before this shot decides whether the gun opens again: with 2 loaded, 1 is left and it
  // opens; with 1 loaded, 0 is left and it stays shut, waiting for a reload.
  const double loaded = _Load;
  setAndNotify(_Load, loaded - 1);
  setAndNotify(_PlayerAmmo, _PlayerAmmo - 1);
  publishCounts();
  setGameAttribute(game::ga::kAmmunition, _PlayerAmmo.get());
  setAndNotify(_AbletoFire, loaded > 1);
  shoutToScene(game::ev::kUpdateLoad);
}

void Design_833_833_GunLogic::reloadStart() {
  if (_MagazineSize > _Load) {
    setAndNotify(_Reload, true);
    actor->setActorValue(game::av::kReload, true);
    // This must follow the setting of _Reload, because refill(), which listens to it, can set
    // _AbletoFire true and would let the gun fire during the reload.
    setAndNotify(_AbletoFire, false);
    runLater(
        kReloadMs,
        [this] {
          actor->setActorValue(game::av::kReload, false);
          freeUnlessCooling();
        },
        actor);
  } else if (_Load == _MagazineSize) {
    setAndNotify(_Reload, false);
  }
}

void Design_833_833_GunLogic::refill(const Value& v) {
  // Filling the magazine takes nothing from _PlayerAmmo. With less than one round owned, nothing
  // is filled, published or played.
  if (!isTrue(v) || _PlayerAmmo < 1) return;
  if (_Mags >= 1) {
    setAndNotify(_Mags, _Mags - 1);
    setAndNotify(_Load, _MagazineSize.get());
    setAndNotify(_AbletoFire, true);
  } else if (_Mags == 0) {
    // No spare is left, so the last rounds go in, up to one magazine: 7 rounds owned give a load
    // of 7. The gate is opened by the timer in reloadStart().
    setAndNotify(_Load, _PlayerAmmo > _MagazineSize ? _MagazineSize.get() : _PlayerAmmo.get());
  }
  publishCounts();
  shoutToScene(game::ev::kUpdateLoad);
  game::playEffect(*this, _ReloadSound);
}

void Design_833_833_GunLogic::pickup() {
  // The total is read again from the game attribute, and the pickup counts as one spare magazine.
  setAndNotify(_PlayerAmmo, game::countAttribute(*this, game::ga::kAmmunition));
  setAndNotify(_Mags, _Mags + 1);
  actor->setActorValue(game::av::kMags, _Mags.get());
  shoutToScene(game::ev::kUpdateLoad);
}

void Design_833_833_GunLogic::magazineSetUp() {
  const Value owned = getGameAttribute(game::ga::kAmmunition);
  // The negated test also turns away NaN, for which >= is false.
  if (!owned.isNumber() || !(owned.number() >= 1)) return;
  if (_Mags >= 1) {
    // Unlike init(), this rounds to the nearest magazine: 50 rounds at 20 give floor(3.0) = 3, so
    // 20 are loaded and 2 spares remain, the last only partly backed by rounds. It must run after
    // the 200 ms timer in init(), or that timer would take off a second magazine.
    spareMagazinesFrom(std::floor(_PlayerAmmo / _MagazineSize + 0.5));
    setAndNotify(_Load, _MagazineSize.get());
    setAndNotify(_Mags, _Mags - 1);
    freeUnlessCooling();
  } else if (_Mags == 0) {
    setAndNotify(_Load, _PlayerAmmo > _MagazineSize ? _MagazineSize.get() : _PlayerAmmo.get());
  }
  publishCounts();
  shoutToScene(game::ev::kUpdateLoad);
}

void Design_833_833_GunLogic::freeUnlessCooling() {
  if (coolDownsPending_ == 0) setAndNotify(_AbletoFire, true);
}

// A magazine size of 0 or less (content with a weapon outside the table) has no spare
// magazines rather than an undefined quotient.
void Design_833_833_GunLogic::spareMagazinesFrom(double quotient) {
  setAndNotify(_Mags, _MagazineSize > 0 && std::isfinite(quotient) ? quotient : 0.0);
}

void Design_833_833_GunLogic::publishCounts() {
  actor->setActorValue(game::av::kMags, _Mags.get());
  actor->setActorValue(game::av::kLoad, _Load.get());
}

}  // namespace dx
