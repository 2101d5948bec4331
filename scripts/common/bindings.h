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

// The labels a default binding shows. The in-mission controls (and the tutorial's prompts)
// and the preferences' controls tab write them in two sets: "RT_ARW" and "RT_TRIG" on the one,
// "RT_AR" and "R_TR" on the other.
struct BindingLabels {
  const char* key;
  const char* pad;
};

// An action's binding before the player changes it.
struct DefaultBinding {
  const char* control;
  int key;  // 0: keeps the key the start-up gave it (Left and Right)
  const char* padInput;
  BindingLabels hud;
  BindingLabels prefs;
};

// Every action, in the lists' order.
inline constexpr std::array<DefaultBinding, 9> kDefaultBindings = {{
    {"Fire", 88, "0, +axis 5", {"X", "RT_TRIG"}, {"X", "R_TR"}},
    {"Grenades", 67, "0, +axis 2", {"C", "LT_TRIG"}, {"C", "L_TR"}},
    {"Jump", 90, "0, 3", {"Z", "Y"}, {"Z", "Y"}},
    {"Recon", 66, "0, 0", {"B", "A"}, {"B", "A"}},
    {"Reload", 82, "0, 2", {"R", "X"}, {"R", "X"}},
    {"Climb", 38, "0, up hat", {"UP_ARW", "DP_UP"}, {"UP_AR", "DP_UP"}},
    {"Duck", 40, "0, down hat", {"DN_ARW", "DP_DN"}, {"DN_AR", "DP_DN"}},
    {"Left", 0, "0, left hat", {"LT_ARW", "DP_LT"}, {"LT_AR", "DP_LT"}},
    {"Right", 0, "0, right hat", {"RT_ARW", "DP_RT"}, {"RT_AR", "DP_RT"}},
}};
// The actions' controls alone, in the lists' order.
inline constexpr std::array<const char*, 9> kActionControls = [] {
  std::array<const char*, 9> controls{};
  for (size_t i = 0; i < controls.size(); ++i) controls[i] = kDefaultBindings[i].control;
  return controls;
}();
// The pause control and its key, bound after the actions, and the label both screens show.
inline constexpr const char* kPauseControl = "ESC";
inline constexpr int kPauseKey = 27;

// Binds the default keys in their order (Fire, Grenades, Jump, Reload, Climb, Duck, Recon,
// then the pause key); Left and Right keep the start-up's.
void bindDefaultKeys(Script& self);
// Maps every action's default pad input.
void mapDefaultPad(Script& self);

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
