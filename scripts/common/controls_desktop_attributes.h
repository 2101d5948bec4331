// What the desktop's controls scripts declare alike: the HUD's, which installs or brings back
// the bindings when a mission starts, and the CONTROLS tab of the preferences, where the player
// rebinds them. Both publish each action's key (t_) and pad (p_) label and carry the page's
// buttons, layout and capture switches under the same names, which the content gives values
// to on either scene; each script reads the ones it needs.
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class ControlsDesktopAttributes : public SceneScript {
 public:
  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(std::string, _pFire, "p_Fire", "");
  DX_ATTR(std::string, _pGrenades, "p_Grenades", "");
  DX_ATTR(std::string, _pJump, "p_Jump", "");
  DX_ATTR(std::string, _pRecon, "p_Recon", "");
  DX_ATTR(std::string, _pReload, "p_Reload", "");
  DX_ATTR(std::string, _pClimb, "p_Climb", "");
  DX_ATTR(std::string, _pDuck, "p_Duck", "");
  DX_ATTR(std::string, _pLeft, "p_Left", "");
  DX_ATTR(std::string, _pRight, "p_Right", "");
  DX_ATTR(std::string, _tFire, "t_Fire", "");
  DX_ATTR(std::string, _tGrenades, "t_Grenades", "");
  DX_ATTR(std::string, _tJump, "t_Jump", "");
  DX_ATTR(std::string, _tReload, "t_Reload", "");
  DX_ATTR(std::string, _tRecon, "t_Recon", "B");
  DX_ATTR(std::string, _tClimb, "t_Climb", "");
  DX_ATTR(std::string, _tDuck, "t_Duck", "");
  DX_ATTR(std::string, _tLeft, "t_Left", "");
  DX_ATTR(std::string, _tRight, "t_Right", "");
  DX_ATTR(std::string, _tPause, "t_Pause", "");
  // The settings page's buttons and layout.
  DX_ATTR(ActorRef, _cPause, "c_Pause");
  DX_ATTR(ActorRef, _cClimb, "c_Climb");
  DX_ATTR(ActorRef, _cDuck, "c_Duck");
  DX_ATTR(ActorRef, _cFire, "c_Fire");
  DX_ATTR(ActorRef, _cGrenades, "c_Grenades");
  DX_ATTR(ActorRef, _cJump, "c_Jump");
  DX_ATTR(ActorRef, _cLeft, "c_Left");
  DX_ATTR(ActorRef, _cRecon, "c_Recon");
  DX_ATTR(ActorRef, _cReload, "c_Reload");
  DX_ATTR(ActorRef, _cRight, "c_Right");
  DX_ATTR(ActorRef, _dToggle, "d_Toggle");
  DX_ATTR(double, _ButtonY1, "Button Y1", 70);
  DX_ATTR(double, _ButtonY2, "Button Y2", 100);
  DX_ATTR(double, _ButtonY3, "Button Y3", 130);
  DX_ATTR(bool, _tabControls, "tab_Controls", false);
  // An action has been picked and the page waits for its new input.
  DX_ATTR(bool, _ChangeKey, "ChangeKey", false);
  DX_ATTR(bool, _setFire, "set_Fire", false);
  DX_ATTR(bool, _setDuck, "set_Duck", false);
  DX_ATTR(bool, _setClimb, "set_Climb", false);
  DX_ATTR(bool, _setGrenades, "set_Grenades", false);
  DX_ATTR(bool, _setJump, "set_Jump", false);
  DX_ATTR(bool, _setLeft, "set_Left", false);
  DX_ATTR(bool, _setRecon, "set_Recon", false);
  DX_ATTR(bool, _setReload, "set_Reload", false);
  DX_ATTR(bool, _setRight, "set_Right", false);
  DX_ATTR(bool, _setPause, "set_Pause", false);
  // The label of the last pad input seen while waiting.
  DX_ATTR(std::string, _pTextHolder, "p_TextHolder", "");
  DX_ATTR(bool, _recalc, "recalc", false);
  // The pad's focus, 1 to 9 over the nine action buttons.
  DX_ATTR(double, _GamepadIndex, "GamepadIndex", 1);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);
  // The panel shown: true GAMEPAD, false KEYBOARD.
  DX_ATTR(bool, _Gamepad, "Gamepad", false);

 protected:
  explicit ControlsDesktopAttributes(Engine& engine) : SceneScript(engine) {}
};

}  // namespace dx
