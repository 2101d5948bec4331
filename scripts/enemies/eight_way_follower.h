// What the follower and the drone share: their attributes and their steering. Each tick the
// enemy heads for the hero in one of eight directions, at the follow speed on each axis that
// moves, by the sector the angle from the hero to it falls in; resting, it is held still.
#pragma once

#include "platform/script/script.h"

namespace dx::enemies {

class EightWayFollower : public ActorScript {
 public:
  explicit EightWayFollower(Engine& engine) : ActorScript(engine) {}

  DX_ATTR(const ActorType*, _Typetolocate, "Type to locate", nullptr);  // kept for the content
  DX_ATTR(const ActorType*, _Typetofollow, "Type to follow", nullptr);  // kept for the content
  DX_ATTR(ActorRef, _Target, "Target");
  DX_ATTR(RegionRef, _DetectRange, "DetectRange");
  DX_ATTR(bool, _CanFollow, "CanFollow", false);
  DX_ATTR(bool, _CollideWithPlayer, "CollideWithPlayer", false);
  DX_ATTR(ActorRef, _Leader, "Leader");
  DX_ATTR(double, _TargetDirection, "Target Direction", 0);
  DX_ATTR(double, _FollowSpeed, "Follow Speed", 10);
  DX_ATTR(double, _TargetRegionHeight, "Target Region Height", 40);
  DX_ATTR(double, _TargetRegionWidth, "Target Region Width", 40);
  DX_ATTR(double, _Distance, "Distance", 0);
  DX_ATTR(bool, _Stops, "Stops", false);
  DX_ATTR(bool, _Paused, "Paused", true);
  DX_ATTR(double, _OuterRange, "Outer Range", 700);
  DX_ATTR(ActorRef, _TargetActor, "TargetActor");  // kept for the content

 protected:
  // The box that follows the target, at its rounded top-left corner.
  void createDetectRegion();
  void steer();
};

}  // namespace dx::enemies
