// The game's scenes: numeric id and name, in the order they are registered. Scripts switch
// by id (76 is the title menu) and by name (missions are "01" to "31", whose ids do not
// follow their numbers). The rows are written once, in scene_table.inc, which the content
// generator reads too.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace dx {

struct SceneRow {
  int id;
  const char* name;
};

// Every row, in registration order.
const std::vector<SceneRow>& sceneTable();

// The scene a command-line or debug text names: a scene name wins over an id, so "01" is
// mission 01 (id 39), not scene 1. Nothing when neither a name nor a listed id matches.
std::optional<int> resolveSceneName(const std::map<int, std::string>& table, const std::string& text);

}  // namespace dx
