#include "config/default_controls.h"

namespace dx {

namespace {

std::vector<ControlDefinition> buildDefaultControls() {
  std::vector<ControlDefinition> rows = {
      {"Right", 39}, {"Duck", 40}, {"Left", 37},      {"Climb", 38},   {"Jump", 186},
      {"Fire", 219}, {"ESC", 27},  {"Grenades", 222}, {"Reload", 221}, {"Kick", 220},
  };
  // Letter controls carry their own letter's key: "A" 65 … "Z" 90.
  for (char c = 'A'; c <= 'Z'; ++c) rows.push_back({std::string(1, c), c});
  rows.insert(rows.end(), {{"SHIFT", 16},
                           {"SPACE", 32},
                           {"RETURN", 13},
                           {"UPARW", 38},
                           {"LEFTARW", 37},
                           {"RIGHTARW", 39},
                           {"DOWNARW", 40}});
  // "1" to "9", then "0" after them (not before "1").
  for (char c = '1'; c <= '9'; ++c) rows.push_back({std::string(1, c), c});
  rows.push_back({"0", '0'});
  // "Delete" is the Backspace key (8), not the Delete key (46).
  rows.insert(rows.end(),
              {{"Recon", 188}, {"Delete", 8}, {"-", 189}, {"+", 187}, {"MobilePause", 192}, {"Screengrab", 9}});
  return rows;
}

}  // namespace

const std::vector<ControlDefinition>& defaultControls() {
  static const std::vector<ControlDefinition> rows = buildDefaultControls();
  return rows;
}

}  // namespace dx
