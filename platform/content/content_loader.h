// Loads the game's content from the JSON files in the data folder (assets/data/): game.json,
// resources.json and one scene-<id>.json per scene. Nothing here throws: a file that is
// missing or wrong gives a ContentError that names the file, the place inside it and what
// was wanted, and the structure passed in is left untouched.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "platform/content/resources.h"
#include "platform/content/scene_data.h"

namespace dx {

struct ContentError {
  std::string file;      // "scene-39.json"
  std::string path;      // JSON pointer, "/actors/3/type"; empty for the file as a whole
  std::string expected;  // "a number"
  // "scene-39.json: /actors/3/type: expected a number"
  std::string message() const;
};

class ContentLoader {
 public:
  explicit ContentLoader(std::filesystem::path dataDir);

  std::optional<ContentError> loadGame(GameData& out);
  std::optional<ContentError> loadResources(Resources& out);
  std::optional<ContentError> loadScene(int id, SceneData& out);
  bool sceneExists(int id) const;

  static std::string sceneFileName(int id);

 private:
  std::filesystem::path dataDir_;
};

}  // namespace dx
