// Input from the devices, in the display layer's terms: keyboard codes (37 left arrow,
// 88 X, 186 semicolon …), mouse positions in logical stage pixels, pad inputs as texts.
#pragma once

#include <string>

namespace dx {

struct DeviceEvent {
  enum class Type {
    KeyDown,
    KeyUp,
    MouseDown,
    MouseUp,
    MouseMove,
    PadDown,
    PadUp,
    PadAxis,
    TouchDown,
    TouchMove,
    TouchUp,
    FocusLost,
    FocusGained,
    Quit
  };
  Type type = Type::KeyDown;
  int keyCode = 0;       // the display layer's key code
  int charCode = 0;      // the printable character of the key (with Shift), or < 32
  double x = 0, y = 0;   // mouse, logical stage pixels (480 × 320)
  std::string pad;       // PadDown/PadUp: "0, 7", "0, up hat" (buttons and hats of pad 0)
  int axis = 0;          // PadAxis: axis index (0-1 left stick, 3-4 right stick, 2 and 5 triggers)
  double axisValue = 0;  // PadAxis: -1..1; the input layer turns it into "0, +axis N" presses
  long long finger = 0;  // Touch*: the finger's id, stable from its down to its up; x, y as the mouse
};

}  // namespace dx
