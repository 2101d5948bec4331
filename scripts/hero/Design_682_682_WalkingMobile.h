// "Walking_Mobile": the hero's walking on a touch screen. It puts the on-screen joystick up
// at the start of the scene, reads it every step into a direction, sets the hero's speed in
// proportion to the knob's deflection, takes the fire stance while the touch FIRE button is
// held with the joystick centred, and climbs ladders by the joystick. Off on the desktop.
#pragma once

#include <string>

#include "platform/script/script.h"
#include "scripts/common/keys.h"

namespace dx {

class Design_682_682_WalkingMobile : public ActorScript {
 public:
  // The joystick's direction codes.
  enum Direction { kCentred = 0, kLeft = 1, kRight = 2, kUp = 3, kDown = 4 };
  static constexpr int kStick = game::kHeroJoystick;

  explicit Design_682_682_WalkingMobile(Engine& engine);
  void init() override;

  DX_ATTR(double, _Speed, "Speed", 20);
  DX_ATTR(double, _direction, "direction", 0);
  DX_ATTR(std::string, _WalkLeftanimation, "Walk Left animation");
  DX_ATTR(std::string, _WalkRightanimation, "Walk Right animation");
  DX_ATTR(std::string, _IdleLeftanimation, "Idle Left animation");
  DX_ATTR(std::string, _IdleRightanimation, "Idle Right animation");
  DX_ATTR(std::string, _AnimationCategory, "Animation Category", "Walking");
  DX_ATTR(std::string, _DuckLeftanimation, "Duck Left animation");
  DX_ATTR(std::string, _DuckRightanimation, "Duck Right animation");
  DX_ATTR(double, _controls, "controls", 0);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(bool, _SpiderAttack, "SpiderAttack", false);
  DX_ATTR(std::string, _DeathAnimation, "Death Animation");
  DX_ATTR(std::string, _ReloadAnimation, "Reload Animation");
  DX_ATTR(bool, _ActorHit, "Actor Hit?", false);
  DX_ATTR(bool, _ActorWasHit, "Actor Was Hit ?", false);
  DX_ATTR(bool, _Paused, "Paused", false);
  DX_ATTR(bool, _Joystick, "Joystick", false);
  DX_ATTR(bool, _Fire, "Fire", false);
  DX_ATTR(std::string, _FireRightAnimation, "Fire Right Animation");
  DX_ATTR(std::string, _FireLeftAnimation, "Fire Left Animation");
  DX_ATTR(bool, _IsWall, "IsWall?", false);

 private:
  bool active() const { return isEnabled() && _Mobile; }
  void putUpJoystick();
  void readJoystick();
  void move();
  void walk(bool right);
  void wallContact(const Collision& c);
  void climbContact(const Collision& c);
  void copyHit();
  void climb(const Value& touching);
  void releaseLadder(const Value& touching);
  void spiderAttack();
  void heroDied();
  void request(const std::string& animation);
  bool facingRight() const;
};

}  // namespace dx
