#include "scripts/enemies/Design_841_841_EnemyFireProjectile.h"

#include <algorithm>
#include <cmath>

#include "platform/script/actor.h"
#include "scripts/enemies/enemy_common.h"
#include "scripts/enemies/hero_sense.h"

namespace dx {

namespace {
constexpr int kShotSound = 728;
constexpr double kShotChannel = 6;
constexpr double kRangeWatchMs = 500;
}  // namespace

Design_841_841_EnemyFireProjectile::Design_841_841_EnemyFireProjectile(Engine& engine) : ActorScript(engine) {
  _ShootSound = getSound(kShotSound);
}

void Design_841_841_EnemyFireProjectile::init() {
  _Hero = enemies::findHero(*this);
  setAndNotify(_Firing, false);
  enemies::watchRange(*this, kRangeWatchMs, _Hero, _Distance, _Ranger, _HeroRange);
  onChange(_Ranger, [this](const Value& v) {
    if (isEnabled() && isTrue(v) && !chainRunning_) setAndNotify(_Firing, true);
  });
  // The pause before the next shot is drawn anew every minimum fire time.
  runPeriodically(
      _MinimumFireTime * 1000,
      [this] {
        if (isEnabled()) setAndNotify(_Random, _MinimumFireTime + randomInt(0, std::floor(_MaximumFireTime.get())));
      },
      actor);
  onChange(_Firing, [this](const Value& v) {
    if (isEnabled() && v.boolean()) shoot();
  });
}

void Design_841_841_EnemyFireProjectile::shoot() {
  setAndNotify(_Firing, false);
  const double muzzleX = actor->getXCenter() + _OffsetX, muzzleY = actor->getYCenter() - _OffsetY;
  ActorRef shot = createRecycledActor(_Projectile, muzzleX, muzzleY, FRONT);
  // Aimed from the muzzle itself, so that a gun held off centre still hits.
  const enemies::AimPoint aim = enemies::heroAimPoint(*this);
  shot->setVelocity(std::atan2(aim.y - muzzleY, aim.x - muzzleX) * kDegreesPerRadian, _FiringSpeed);
  playSoundOnChannel(_ShootSound, kShotChannel);
  chainRunning_ = true;
  runLater(
      std::trunc(pauseSeconds() * 1000),
      [this] {
        // Switched off now, the gun ignores this shot and the chain ends here.
        if (!isEnabled()) chainRunning_ = false;
        setAndNotify(_Firing, true);
      },
      actor);
}

// Until the first pause is drawn the pause is the minimum fire time, not none: a gun that
// meets the hero early fires at its slowest rate, not once a step.
double Design_841_841_EnemyFireProjectile::pauseSeconds() const {
  return std::max(_Random.get(), _MinimumFireTime.get());
}

}  // namespace dx
