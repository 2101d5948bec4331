/*
 * Takes the engine through a fixed sequence of steps into its first scene, collecting the loader,
 * the preloaded files and the scene id in the result it returns. Unreadable content, an unknown
 * scene or a failed entry throws, so no result reaches the caller then.
 */
#include "config/game_start.h"

#include <map>
#include <stdexcept>

#include "config/bitmap_fonts.h"
#include "config/scene_table.h"
#include "platform/engine/engine.h"

namespace dx {

namespace {

void report(const GameStartOptions& options, int percent) {
  if (options.progress) options.progress(percent);
}

}  // namespace

GameStartResult startGame(Engine& engine, DisplayLayer& layer, const GameStartOptions& options) {
  GameStartResult result;
  engine.input().enable();
  engine.input().defineInternalControls();

  // The configuration class comes first: its constructor makes the default controls.
  result.loader = std::make_unique<MyAssets>(engine.input());
  std::string error;
  if (!engine.loadContent(&error)) throw std::runtime_error("The game's content could not be read: " + error);
  report(options, 5);
  report(options, 15);
  result.loader->loadResources(result.resourceAssets, layer, options.imageSet, options.progress);
  // Needs both steps above: the fonts come from the loaded content, their glyph files from the
  // preloaded map.
  installBitmapFonts(engine.fonts(), engine.resources().fonts, result.resourceAssets, engine.graphics().scale());
  report(options, 65);
  report(options, 90);
  std::map<int, std::string> scenes;
  result.loader->loadScenes(scenes, options.progress);
  engine.setSceneTable(std::move(scenes));
  report(options, 100);

  // Looked up only now because names are resolved against the scene table set just above. An empty
  // name keeps the result's default id.
  if (!options.firstScene.empty()) {
    auto id = resolveSceneName(engine.sceneTable(), options.firstScene);
    if (!id) throw std::runtime_error("There is no scene named or numbered \"" + options.firstScene + "\".");
    result.firstScene = *id;
  }
  // The saved game's failures are the slot's own log lines; the game goes on from the defaults.
  if (!options.savedGame.empty()) engine.loadGame(options.savedGame, nullptr);
  for (const auto& [name, value] : options.attributes) engine.gameAttributes().set(name, value);
  if (!engine.start(result.firstScene, Transition::fadeIn(0.5), &error))
    throw std::runtime_error("Scene " + std::to_string(result.firstScene) + " could not be entered: " + error);
  return result;
}

}  // namespace dx
