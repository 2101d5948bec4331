// The binding lists that several screens share: "Keyboard_List" (each action's key label),
// "Gamepad_List" (its pad label) and "Gamepad_Controls" (its pad input text), one element per
// action in one order, Fire 0, Grenades 1, Jump 2, Recon 3, Reload 4, Climb 5, Duck 6,
// Left 7, Right 8. They come from the game data and the save slot, so every read and write
// here survives a list that is short, missing or holds something else.
#pragma once

#include <array>
#include <cstddef>
#include <string>

#include "platform/script/script.h"

namespace dx::game {

inline constexpr std::array<const char*, 9> kActionControls = {"Fire",  "Grenades", "Jump", "Recon", "Reload",
                                                               "Climb", "Duck",     "Left", "Right"};

// Element i of the list as a label; the fallback (and one log line) when there is none.
std::string bindingLabel(const Script& self, const char* list, size_t i, const std::string& fallback);
// Sets element i in place; a short list is first filled up with empty texts, and a value
// that is no list at all becomes one.
void setBindingElement(Script& self, const char* list, size_t i, const std::string& value);
// A pad input text of pad 0 as the engine names them: "0, 3", "0, +axis 5", "0, up hat".
bool isPadInput(const Value& v);
// The pad's start buttons ("0, 7", "0, 8"), which confirm and pause, and its back buttons
// ("0, 6", "0, 9"), which leave and open the settings, on every screen alike.
bool isPadStart(const std::string& padInput);
bool isPadBack(const std::string& padInput);
// Maps each action's saved pad input from "Gamepad_Controls"; an empty entry maps nothing, a
// missing or malformed one is logged, and either way the action keeps the input it has.
void restorePadBindings(Script& self);

}  // namespace dx::game
