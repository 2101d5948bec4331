// The controls the game starts with: each named control bound to one key of the display
// layer's keyboard. Missions rebind the action controls later; everything else keeps these.
#pragma once

#include <string>
#include <vector>

namespace dx {

struct ControlDefinition {
  std::string control;
  int keyCode;
};

// All 59 definitions, in the order they are made. Four arrow keys serve two controls each
// ("Right" and "RIGHTARW" share 39, and so on), so both go down together.
const std::vector<ControlDefinition>& defaultControls();

}  // namespace dx
