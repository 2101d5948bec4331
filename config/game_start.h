// The engine's own start, as far as the game's configuration takes part: the engine's input
// and internal controls, the configuration class (default controls), the content, the
// preloaded images and fonts, the scene table, the saved game and the given attributes, then
// the first scene with a 0.5 s fade-in.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "config/my_assets.h"
#include "config/resource_assets.h"
#include "platform/script/value.h"

namespace dx {

class Engine;
class DisplayLayer;

struct GameStartOptions {
  std::string imageSet = MyAssets::gameImageBase;
  // The scene entered first, by name or id; empty: the configured first scene.
  std::string firstScene;
  // The save slot loaded over the content's defaults before `attributes` are set; empty:
  // none, as when the first scene loads the saved game itself.
  std::string savedGame;
  // Game attributes set after the content's defaults and the saved game, before the first scene.
  std::vector<std::pair<std::string, Value>> attributes;
  PreloaderNotice progress;
};

// What the start leaves behind for the rest of the run.
struct GameStartResult {
  std::unique_ptr<MyAssets> loader;
  ResourceAssets resourceAssets;
  int firstScene = MyAssets::initSceneID;
};

// Throws std::runtime_error with the reason when the content cannot be read, the first
// scene is unknown or it cannot be entered.
GameStartResult startGame(Engine& engine, DisplayLayer& layer, const GameStartOptions& options);

}  // namespace dx
