// Falling: the airborne hero counts as falling while it moves down; from a standstill it must
// first be more than 3 px below where it last stood. Loops the fall animation by facing.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_502_502_Falling : public ActorScript {
 public:
  explicit Design_502_502_Falling(Engine& engine);
  void init() override;

  DX_ATTR(double, _OldY, "Old Y", 0);
  DX_ATTR(bool, _CanFall, "Can Fall?", false);
  DX_ATTR(std::string, _FallRightAnimation, "Fall Right Animation");
  DX_ATTR(std::string, _FallLeftAnimation, "Fall Left Animation");
  DX_ATTR(double, _GroundY, "Ground Y", 0);
  DX_ATTR(std::string, _AnimationCategory, "Animation Category", "Falling");

 private:
  void checkFalling();
  void fallStep();
};

}  // namespace dx
