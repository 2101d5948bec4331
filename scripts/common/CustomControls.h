// The game's one doorway to the keyboard bindings: each named control ("Fire", "Jump" …) is
// bound to a list of key codes. The bindings travel in the save slot as the game attribute
// "controls", one text per control: the name, ";" and the key codes joined by ","
// ("Fire;88", "Left;37,65"). Every operation writes its trace lines whatever "Debug" says.
//
// The operations are static; the script that calls one lends its engine.
#pragma once

#include <string>

#include "platform/script/script.h"
#include "platform/script/value.h"

namespace dx {

class CustomControls {
 public:
  CustomControls() = delete;

  // Binds the control to that one key; its earlier keys go. A new name becomes a control.
  static void setControl(Script& s, const std::string& control, int keyCode);
  // As setControl, with a keyboard constant name ("X", "SPACE", "LEFTBRACKET"); an unknown
  // name changes nothing.
  static void setControlByName(Script& s, const std::string& control, const std::string& keyName);
  // Moves the key to the end of the control's list, or appends it.
  static void addKeyToControl(Script& s, const std::string& control, int keyCode);
  static void addKeyToControlByName(Script& s, const std::string& control, const std::string& keyName);
  // Every control, one entry each, in the control map's order.
  static List getControlConfig(Script& s);
  // Rebinds each listed control. The list comes from the save slot, so anything that is not
  // a sound entry for a known control is logged and left alone: see the .cpp.
  static void applyControlConfig(Script& s, const Value& config);

  // Longest saved list and key list honoured; the rest is logged and dropped.
  static constexpr size_t kMaxEntries = 256;
  static constexpr size_t kMaxKeysPerControl = 8;
};

}  // namespace dx
