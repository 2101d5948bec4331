/*
 * Serves the configuration in two ways: static lookups of settings and image sets, and loader
 * steps that fill containers owned by the caller. A MyAssets object keeps no data of its own;
 * constructing it defines the controls on the given input, after which startGame calls
 * loadResources and then loadScenes.
 */
#include "config/my_assets.h"

#include <cmath>
#include <ostream>

#include "config/default_controls.h"
#include "config/preload_list.h"
#include "config/scene_table.h"
#include "platform/input/input.h"

namespace dx {

const std::vector<std::pair<std::string, Value>>& MyAssets::settings() {
  // The rows are written out by hand, so a constant added to the class cannot be found by name
  // until it has a row here.
  static const std::vector<std::pair<std::string, Value>> table = {
      {"landscape", landscape},
      {"autorotate", autorotate},
      {"stretchToFit", stretchToFit},
      {"scaleToFit1", scaleToFit1},
      {"scaleToFit2", scaleToFit2},
      {"scaleToFit3", scaleToFit3},
      {"stageWidth", stageWidth},
      {"stageHeight", stageHeight},
      {"initSceneID", initSceneID},
      {"physicsMode", physicsMode},
      {"gameScale", gameScale},
      {"gameImageBase", gameImageBase},
      {"antialias", antialias},
      {"pixelsnap", pixelsnap},
      {"startInFullScreen", startInFullScreen},
      {"scaleMode", scaleMode},
      {"adPositionBottom", adPositionBottom},
      {"whirlID", whirlID},
      {"whirlID1", whirlID1},
      {"cpmstarID", cpmstarID},
      {"newgroundsID", newgroundsID},
      {"newgroundsKey", newgroundsKey},
      {"releaseMode", releaseMode},
      {"showConsole", showConsole},
      {"debugDraw", debugDraw},
      {"always1x", always1x},
      {"maxScale", maxScale},
      {"disableBackButton", disableBackButton},
  };
  return table;
}

std::optional<Value> MyAssets::setting(const std::string& name) {
  for (const auto& [n, v] : settings())
    if (n == name) return v;
  return std::nullopt;
}

const std::vector<ImageSet>& MyAssets::imageSets() {
  static const std::vector<ImageSet> sets = {{"4x", 4}, {"3x", 3}, {"2x", 2}, {"1.5x", 1.5}, {"1x", 1}};
  return sets;
}

ImageSet MyAssets::chooseImageSet(int screenWidth, int screenHeight, double cap) {
  const auto& sets = imageSets();
  // The sets run from largest to smallest, so the first fit is the largest. With a 480 × 320 stage
  // and a cap of 3, a 1920 × 1080 screen fails 4x on the cap and takes 3x (1440 × 960); 1280 × 720
  // is too narrow for that and takes 2x.
  for (const ImageSet& set : sets) {
    if (cap >= set.scale && screenWidth >= stageWidth * set.scale && screenHeight >= stageHeight * set.scale)
      return set;
  }
  return sets.back();  // 1x, whatever the screen
}

MyAssets::MyAssets(Input& input) {
  input.enable();
  for (const ControlDefinition& row : defaultControls()) input.define(row.control, makeList({row.keyCode}));
}

void MyAssets::loadResources(ResourceAssets& map, DisplayLayer& layer, const std::string& imageSet,
                             const PreloaderNotice& progress) const {
  const std::string folder = preloadFolder(imageSet);
  const auto& list = preloadList();
  // k counts list entries, including those without files, not the files themselves. The last of
  // the 145 gives 15 + trunc(144 × 25 / 232) = 30.
  for (size_t k = 0; k < list.size(); ++k) {
    // The divisor is the last file index, so the reports run from 15 to 30.
    if (progress) progress(15 + static_cast<int>(std::trunc(static_cast<double>(k) * 25 / 232)));
    for (const PreloadFile& f : list[k].files()) {
      PreloadedAsset asset;
      if (f.text)
        asset.text = layer.getText(folder + f.file);
      else
        asset.bitmap = layer.getBitmapData(folder + f.file, false);
      // Stored even when the read gave nothing; installBitmapFonts then sees a description without
      // text and logs that font.
      map.set(f.key, std::move(asset));
    }
  }
}

void MyAssets::loadScenes(std::map<int, std::string>& map, const PreloaderNotice& progress) const {
  const auto& rows = sceneTable();
  const double n = static_cast<double>(rows.size());
  for (size_t k = 0; k < rows.size(); ++k) {
    map[rows[k].id] = rows[k].name;
    // k stays below n, so this reports 99 at most; startGame sends the final 100 itself.
    if (progress) progress(90 + static_cast<int>(std::trunc(10 * static_cast<double>(k) / n)));
  }
}

void PrintTo(const ImageSet& set, std::ostream* os) { *os << '"' << set.name << "\" at " << set.scale; }

}  // namespace dx
