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
#include "scripts/common/controls_desktop_attributes.h"

namespace dx {

class Design_798_798_PrefsControlsDesktop : public ControlsDesktopAttributes {
 public:
  explicit Design_798_798_PrefsControlsDesktop(Engine& engine);
  void init() override;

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
