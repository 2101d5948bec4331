// "Beast_AI": the beast paces back and forth on its own, with walks of random length, now and
// then stops to scream for a second and a half, and stands still for good once its health is
// used up. It pays the hero no heed. Every walk tick plans a turn of its own, so turns pile
// up and the pacing is irregular: that is the beast's way.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_759_759_BeastAI : public ActorScript {
 public:
  explicit Design_759_759_BeastAI(Engine& engine);
  void init() override;

  DX_ATTR(bool, _Left, "Left", true);  // true: the next walk is "LR", to the right
  DX_ATTR(double, _Random, "Random", 0);
  DX_ATTR(double, _WalkSpeed, "Walk Speed", 15);
  DX_ATTR(ActorRef, _Hero, "Hero");                // kept for the content
  DX_ATTR(double, _HeroRange, "Hero Range", 400);  // kept for the content
  DX_ATTR(double, _ScreamRand, "ScreamRand", 0);
  DX_ATTR(bool, _Scream, "Scream", false);
  DX_ATTR(bool, _Health, "Health", false);  // alive

 private:
  bool pacing() const { return isEnabled() && _Health && !_Scream; }
  void walkTick();
};

}  // namespace dx
