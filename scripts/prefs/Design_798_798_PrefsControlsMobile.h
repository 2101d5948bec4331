// The "CONTROLS" tab on a touch screen: four selectors (JOYSTICK/ACCEL, LEFT HAND/RIGHT
// HAND, ORIENT, TOGGLE) that choose the movement control, its side and the order of the
// FIRE, GRENADE and JUMP buttons, with a preview of the buttons and the joystick below.
// Off on the desktop, where the keyboard and gamepad page serves the tab.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_798_798_PrefsControlsMobile : public SceneScript {
 public:
  explicit Design_798_798_PrefsControlsMobile(Engine& engine);
  void init() override;

  DX_ATTR(ActorRef, _mobJoystickL, "mob_Joystick_L");
  DX_ATTR(ActorRef, _mobJoystickR, "mob_Joystick_R");
  DX_ATTR(ActorRef, _mobHandL, "mob_Hand_L");
  DX_ATTR(ActorRef, _mobHandR, "mob_Hand_R");
  DX_ATTR(ActorRef, _mobOrientL, "mob_Orient_L");
  DX_ATTR(ActorRef, _mobOrientR, "mob_Orient_R");
  DX_ATTR(ActorRef, _mobToggleL, "mob_Toggle_L");
  DX_ATTR(ActorRef, _mobToggleR, "mob_Toggle_R");
  DX_ATTR(ActorRef, _mobFire, "mob_Fire");
  DX_ATTR(ActorRef, _mobJump, "mob_Jump");
  DX_ATTR(ActorRef, _mobGrenade, "mob_Grenade");
  DX_ATTR(ActorRef, _mobJoysticklarge, "mob_Joystick_large");
  DX_ATTR(ActorRef, _mobJoysticksmall, "mob_Joystick_small");
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(double, _ButtonY1, "Button Y1", 70.0);
  DX_ATTR(double, _ButtonY2, "Button Y2", 100.0);
  DX_ATTR(double, _mopo1, "mopo_1", 200.0);
  DX_ATTR(double, _mopo2, "mopo_2", 250.0);
  DX_ATTR(double, _mopo3, "mopo_3", 300.0);
  DX_ATTR(bool, _tabControls, "tab_Controls", false);
  DX_ATTR(bool, _ToggleFire, "Toggle_Fire", false);
  DX_ATTR(bool, _ToggleGrenade, "Toggle_Grenade", false);
  DX_ATTR(bool, _ToggleJump, "Toggle_Jump", false);
  DX_ATTR(bool, _recalc, "recalc", false);
  DX_ATTR(bool, _Joystick, "Joystick", false);
  DX_ATTR(bool, _Left, "Left", false);

 private:
  void createActors();
  void park();
  void placePage();
  void layOutPreview();
  void drawLabels(Graphics& g);
  void pressed();
  // Moves every button of the three slots along the table, each value at most once a press.
  void permute(const double (&to)[4]);
  void click();
};

}  // namespace dx
