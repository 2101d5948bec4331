// The game's committed content as a test engine reads it: the data and asset folders of the
// source tree, a save folder of the test's own, and the scene table the start-up hands over.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "config/scene_table.h"
#include "platform/engine/engine.h"

namespace dx::testing {

inline EngineConfig shippedContent(const std::filesystem::path& saveDir) {
  EngineConfig config;
  config.dataDir = std::filesystem::path(DX_SOURCE_DIR) / "assets" / "data";
  config.assetDir = std::filesystem::path(DX_SOURCE_DIR) / "assets";
  config.saveDir = saveDir;
  return config;
}

inline void installSceneTable(Engine& engine) {
  std::map<int, std::string> table;
  for (const SceneRow& r : sceneTable()) table[r.id] = r.name;
  engine.setSceneTable(table);
}

}  // namespace dx::testing
