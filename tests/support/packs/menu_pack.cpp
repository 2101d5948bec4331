/*
 * Loads the generated game data, resources and scenes into a harness and binds the default
 * controls, turning a reported load error into an exception.
 */
#include "support/packs/menu_pack.h"

#include <stdexcept>

#include "config/default_controls.h"
#include "config/scene_table.h"
#include "platform/content/content_loader.h"

namespace dx::testing {

void addGameContent(SceneHarness& harness) {
  ContentLoader loader(std::filesystem::path(DX_SOURCE_DIR) / "assets" / "data");
  if (auto e = loader.loadGame(harness.gameData)) throw std::runtime_error(e->message());
  if (auto e = loader.loadResources(harness.resources)) throw std::runtime_error(e->message());
  for (const SceneRow& row : sceneTable()) {
    // The loader fills the harness's own scene through this reference, so nothing is copied back.
    SceneData& scene = harness.addScene(row.id, row.name);
    if (auto e = loader.loadScene(row.id, scene)) throw std::runtime_error(e->message());
  }
  for (const ControlDefinition& d : defaultControls()) harness.bind(d.control, d.keyCode);
}

}  // namespace dx::testing
