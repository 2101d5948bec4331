// The display layer's keyboard codes and their constant names ("LEFT" 37, "SEMICOLON" 186,
// "LEFTBRACKET" 219 …), as the control settings store and show them.
#pragma once

#include <string>

namespace dx {

// The constant name of a key code, exactly as spelled ("NUMBER_0", "PAGE_UP"); empty when
// the code has no name.
std::string keyName(int code);

// The key code a constant name stands for. Names are case-sensitive: "space" is unknown.
// Unknown names give -1.
int keyCodeByName(const std::string& name);

// The character a key types on a US layout, as the any-key event reports it: letters in
// lower case unless shifted, 13 for Enter, 8 for Backspace; 0 for keys that type nothing.
int keyCharCode(int code, bool shift);

}  // namespace dx
