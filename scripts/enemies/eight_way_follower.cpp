#include "scripts/enemies/eight_way_follower.h"

#include <cmath>

#include "platform/script/actor.h"
#include "platform/script/region.h"

namespace dx::enemies {

namespace {

// The angle from the hero to the enemy, in degrees, picks the way it goes: both bounds
// count, and an angle between two rows (5.5°, or below -179°) changes nothing that tick.
struct Sector {
  double from, to;
  double x, y;            // times the follow speed
  const char* animation;  // null: the animation stays
};
constexpr Sector kSectors[] = {
    {-5, 5, -1, 0, "Left"},     {6, 89, -1, -1, "Left"},   {90, 95, 0, -1, nullptr},
    {96, 175, 1, -1, "Right"},  {176, 180, 1, 0, "Right"}, {-179, -170, 1, 0, "Right"},
    {-169, -96, 1, 1, "Right"}, {-95, -87, 0, 1, nullptr}, {-86, -6, -1, 1, "Left"},
};

}  // namespace

void EightWayFollower::createDetectRegion() {
  createBoxRegion(_Target->getX(true), _Target->getY(true), _TargetRegionWidth, _TargetRegionHeight);
  _DetectRange = getLastCreatedRegion();
}

void EightWayFollower::steer() {
  if (!isEnabled()) return;
  if (_Paused) {
    actor->setXVelocity(0);
    actor->setYVelocity(0);
    return;
  }
  if (_DetectRange.get()) _DetectRange.get()->follow(_Target);
  _CanFollow = !_CollideWithPlayer;
  _TargetDirection = std::atan2(actor->getY(true) - _Leader->getY(true), actor->getX(true) - _Leader->getX(true));
  if (_DetectRange.get() && isInRegion(actor, _DetectRange)) _CanFollow = true;
  if (_Target.get() && _CanFollow) {
    const double d = _TargetDirection * kDegreesPerRadian;
    for (const Sector& s : kSectors) {
      if (d < s.from || d > s.to) continue;
      actor->setXVelocity(s.x * _FollowSpeed);
      actor->setYVelocity(s.y * _FollowSpeed);
      if (s.animation) actor->setAnimation(s.animation);
      break;
    }
    _CollideWithPlayer = false;
  }
  if (!_CanFollow) {
    actor->setXVelocity(0);
    actor->setYVelocity(0);
  }
}

}  // namespace dx::enemies
