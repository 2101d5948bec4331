// The ladder settings a level may carry. Climbing itself lives in "Walking"; this behaviour
// only holds its values.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_549_549_ClimbLadder : public ActorScript {
 public:
  explicit Design_549_549_ClimbLadder(Engine& engine);

  DX_ATTR(bool, _onLadder, "onLadder", false);
  DX_ATTR(bool, _isUp, "isUp", false);
  DX_ATTR(bool, _isDown, "isDown", false);
  DX_ATTR(bool, _inRegion, "inRegion", false);
  DX_ATTR(List, _RegionList, "RegionList", makeList());
  DX_ATTR(bool, _isReady, "isReady", false);
  DX_ATTR(RegionRef, _TheRegion, "TheRegion");
  DX_ATTR(List, _RegionState, "RegionState", makeList());
  DX_ATTR(std::string, _ClimbUP, "ClimbUP");
  DX_ATTR(std::string, _ClimbDown, "ClimbDown");
  DX_ATTR(double, _ClimbSpeed, "ClimbSpeed", 0);
  DX_ATTR(std::string, _ClimbIdle, "ClimbIdle");
  DX_ATTR(double, _RegionCounter, "RegionCounter", 0);
  DX_ATTR(bool, _isExitClimb, "isExitClimb", false);
};

}  // namespace dx
