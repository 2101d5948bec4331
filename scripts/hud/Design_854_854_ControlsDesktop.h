// The nine action controls of the desktop game (Fire, Grenades, Jump, Recon, Reload, Climb,
// Duck, Left, Right). Until the player has rebound anything ("Changed Controls" false) it
// installs the default keys and pad inputs when its scene starts, keeps the keys in
// "controls" and saves the slot. Once the player has rebound them it brings the saved
// bindings back instead, so they hold after a restart, and copies the binding labels.
// Either way it publishes each action's key and pad label.
#pragma once

#include <array>
#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_854_854_ControlsDesktop : public SceneScript {
 public:
  explicit Design_854_854_ControlsDesktop(Engine& engine) : SceneScript(engine) {}
  void init() override;

  DX_ATTR(bool, _Mobile, "Mobile", false);
  DX_ATTR(bool, _Gamepad, "Gamepad", false);
  DX_ATTR(bool, _recalc, "recalc", false);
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
  // The settings page's buttons and layout: the content sets them, nothing here reads them.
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
  DX_ATTR(std::string, _pTextHolder, "p_TextHolder", "");
  DX_ATTR(double, _GamepadIndex, "GamepadIndex", 1);
  DX_ATTR(bool, _GamepadCalc, "GamepadCalc", false);

 private:
  void installPad();
  void installKeys();
  void restoreSavedBindings();
  // Each action's key (t) or pad (p) label, in the label lists' order.
  std::array<Attr<std::string>*, 9> keyLabels();
  std::array<Attr<std::string>*, 9> padLabels();
  void copyLabels(const char* list, const std::array<Attr<std::string>*, 9>& labels, bool pad);
  void saveSlot();
  void gamepadSensorCheck();
};

}  // namespace dx
