// "Walking": the hero's ground movement and stances on the desktop. Every step it reads
// "Right", "Left", "Fire" and "Duck", pushes the hero up to the walking speed, publishes
// "Facing Right?" and "duck", and requests the idle, walk, fire, duck and reload animations.
// It also climbs while the hero touches a ladder (collision group 31) and ends for good when
// a spider attacks.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_504_504_Walking : public ActorScript {
 public:
  explicit Design_504_504_Walking(Engine& engine);
  void init() override;

  DX_ATTR(std::string, _MoveRightKey, "Move Right Key");
  DX_ATTR(std::string, _MoveLeftKey, "Move Left Key");
  DX_ATTR(double, _Acceleration, "Acceleration", 85);
  DX_ATTR(double, _MaxWalkingSpeed, "Max Walking Speed", 20);
  DX_ATTR(bool, _LimitSpeed, "Limit Speed?", false);
  DX_ATTR(std::string, _WalkRightAnimation, "Walk Right Animation");
  DX_ATTR(std::string, _WalkLeftAnimation, "Walk Left Animation");
  DX_ATTR(std::string, _IdleRightAnimation, "Idle Right Animation");
  DX_ATTR(std::string, _IdleLeftAnimation, "Idle Left Animation");
  DX_ATTR(bool, _PreventWalking, "Prevent Walking?", false);
  DX_ATTR(List, _DisableStatuses, "Disable Statuses", makeList());
  DX_ATTR(std::string, _AnimationCategory, "Animation Category", "Walking");
  DX_ATTR(std::string, _DuckRightAnimation, "Duck Right Animation");
  DX_ATTR(std::string, _DuckLeftAnimation, "Duck Left Animation");
  DX_ATTR(std::string, _DuckKey, "Duck Key");
  DX_ATTR(double, _controls, "controls", 0);
  DX_ATTR(std::string, _FireRightAnimation, "Fire Right Animation");
  DX_ATTR(std::string, _FireLeftAnimation, "Fire Left Animation");
  DX_ATTR(std::string, _FireKey, "Fire Key");
  DX_ATTR(std::string, _ReloadAnimation, "Reload Animation");
  DX_ATTR(bool, _SpiderAttack, "SpiderAttack", false);
  DX_ATTR(std::string, _DeathAnimation, "Death Animation");
  DX_ATTR(bool, _ActorHit, "Actor Hit?", false);
  DX_ATTR(bool, _ActorWasHit, "Actor Was Hit ?", false);
  DX_ATTR(bool, _Mobile, "Mobile", false);

 private:
  bool active() const { return isEnabled() && !_Mobile; }
  void walkStep();
  void request(const std::string& animation);
  bool facingRight() const;
  void stopHorizontally();
  bool atMaxWalkingSpeed();
  void climbContact(const Collision& c);
  void copyHit();
  void climb(const Value& touching);
  void releaseLadder(const Value& touching);
  void spiderAttack();
};

}  // namespace dx
