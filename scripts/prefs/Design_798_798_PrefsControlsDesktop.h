// The CONTROLS tab of the preferences on the desktop: the ten player actions as buttons in
// three columns with the key or pad input bound to each, and a switch between the KEYBOARD
// and the GAMEPAD panel. The player picks an action with the mouse, or moves a pad focus
// over the buttons and confirms with start; the page then waits for the next key or pad
// input, binds it to every action picked, writes the binding lists and saves the slot.
// Until the player has changed a binding ("Changed Controls"), entering installs the
// default keys and pad inputs. On touch builds the page switches itself off.
#pragma once

#include <array>
#include <string>

#include "platform/script/script.h"
#include "scripts/common/bindings.h"

namespace dx {

class Design_798_798_PrefsControlsDesktop : public SceneScript {
 public:
  explicit Design_798_798_PrefsControlsDesktop(Engine& engine);
  void init() override;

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
  DX_ATTR(bool, _Flash, "Flash", false);

  using Self = Design_798_798_PrefsControlsDesktop;
  // One of the nine actions, in the binding lists' order.
  struct Action {
    const game::DefaultBinding& binding;  // its control and what it is bound to by default
    Attr<ActorRef> Self::*button;
    Attr<std::string> Self::*keyLabel;
    Attr<std::string> Self::*padLabel;
    Attr<bool> Self::*capture;
    const char* text;
    double column;  // the button's centre, as a share of the screen's width
    int row;        // 1 to 4
    int focus;      // the pad focus that picks it
  };
  static const std::array<Action, 9> kActions;

 private:
  void installDefaultPad();
  void installDefaultKeys();
  void copyLabels(const char* list, Attr<std::string> Self::*Action::*label, bool pad);
  void layOut();
  double rowY(int row) const;
  void drawPanel(Graphics& g, bool pad);
  void pick(const Action& a, bool fromPad);
  void markFocus();
  void navigate(const std::string& button);
  void captureKey(const KeyEvent& e);
  void captureSpecialKey(int keyCode, const char* label);
  void capturePad(const std::string& input);
  void releaseFromOthers(const std::string& input, const std::array<bool, 9>& bound);
  void endKeyCapture();

  // The pad press being handed round the page's handlers is the capture's (set by the first).
  bool padPressTaken_ = false;
};

}  // namespace dx
