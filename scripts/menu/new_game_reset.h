// A new game: the fixed starting values of the game attributes, written in order and saved.
// The player's name, store upgrades, settings and bindings are left as they are.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/script/script.h"

namespace dx::menu {

// The attributes a new game writes, in the order it writes them.
const std::vector<std::pair<std::string, Value>>& newGameDefaults();

// Writes the defaults, saves, and runs then once the save is written.
void resetForNewGame(Script& s, std::function<void()> then);

}  // namespace dx::menu
