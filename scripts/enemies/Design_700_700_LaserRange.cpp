/*
 * Hands the hero, the distance, the flag and the range to watchRange(), then follows changes of
 * _Ranger: one listener enables the gun on true, the other disables it on false, and neither acts
 * while this behaviour is disabled.
 */
#include "scripts/enemies/Design_700_700_LaserRange.h"

#include "platform/script/actor.h"
#include "scripts/enemies/enemy_common.h"
#include "scripts/enemies/hero_sense.h"

namespace dx {

namespace {
constexpr const char* kGun = "Enemy Fire Projectile";
constexpr double kRangeWatchMs = 400;
}  // namespace

void Design_700_700_LaserRange::init() {
  _Hero = enemies::findHero(*this);
  enemies::watchRange(*this, kRangeWatchMs, _Hero, _Distance, _Ranger, _HeroRange);
  onChange(_Ranger, [this](const Value& v) {
    if (isEnabled() && isTrue(v)) actor->enableBehavior(kGun);
  });
  onChange(_Ranger, [this](const Value& v) {
    if (isEnabled() && !isTrue(v)) actor->disableBehavior(kGun);
  });
}

}  // namespace dx
