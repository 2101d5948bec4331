// The hub's WEAPONS tab: the player steps through the eight weapons with two buttons or the
// pad's shoulder buttons, a locked one shown in its locked look. Opening the tab arms the
// weapon on display, never above the highest unlocked one; the other tabs read the selector.
#pragma once

#include "platform/script/script.h"

namespace dx {

class Design_790_790_OpsWeapons : public SceneScript {
 public:
  explicit Design_790_790_OpsWeapons(Engine& engine);
  void init() override;

  DX_ATTR(double, _WeaponSelector, "WeaponSelector", 0);
  DX_ATTR(bool, _t3, "t3", false);
  DX_ATTR(ActorRef, _WeaponList, "Weapon List");
  DX_ATTR(ActorRef, _WeaponButtonLast, "WeaponButton_Last");
  DX_ATTR(ActorRef, _WeaponButtonNext, "WeaponButton_Next");
  DX_ATTR(double, _UISoundChannel, "UI Sound Channel", 2);
  DX_ATTR(bool, _SwitchWeapon, "SwitchWeapon", false);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);
  DX_ATTR(double, _GamepadIndex, "GamepadIndex", 1);
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(double, _ButtonXoffset, "Button X offset", 170);
  DX_ATTR(double, _ButtonY, "Button Y", 30);

 private:
  void arm();
  void place();
  void park();
  void showPicture();
  void select(int step);  // +1 next, −1 previous, wrapping round the eight
  bool acceptsInput() const { return isEnabled() && _t3 && !_SwitchWeapon; }
};

}  // namespace dx
