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
#include "scripts/common/controls_desktop_attributes.h"

namespace dx {

class Design_854_854_ControlsDesktop : public ControlsDesktopAttributes {
 public:
  explicit Design_854_854_ControlsDesktop(Engine& engine) : ControlsDesktopAttributes(engine) {}
  void init() override;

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
