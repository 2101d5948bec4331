/*
 * Builds the scene rows once, on first use, and turns a typed scene name or number into a scene
 * id.
 */
#include "config/scene_table.h"

#include <charconv>

namespace dx {

const std::vector<SceneRow>& sceneTable() {
  static const std::vector<SceneRow> rows = {
#define DX_SCENE(id, name, kind) {id, name},
#include "config/scene_table.inc"
#undef DX_SCENE
  };
  return rows;
}

std::optional<int> resolveSceneName(const std::map<int, std::string>& table, const std::string& text) {
  for (const auto& [id, name] : table)
    if (name == text) return id;
  int id = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, id);
  // The number must fill the whole text and be listed: "76x" stops before the end and 99999999999
  // overflows int, so both give nothing.
  if (text.empty() || ec != std::errc() || ptr != end || table.count(id) == 0) return std::nullopt;
  return id;
}

}  // namespace dx
