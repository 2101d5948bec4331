// The game's configuration, which the engine consults once at start: the stage and screen
// fitting, the first scene and a few engine switches (read by name, never written), the
// default controls (made by the constructor), the images and fonts to preload and the table
// of scenes.
#pragma once

#include <functional>
#include <iosfwd>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/display_layer.h"
#include "config/resource_assets.h"
#include "platform/script/stage.h"
#include "platform/script/value.h"

namespace dx {

class Input;

// The image set the stage is drawn with: its folder name and its scale.
struct ImageSet {
  std::string name;
  double scale = 1;
  bool operator==(const ImageSet&) const = default;
};
// A test's failed comparison shows the set as its name and scale.
void PrintTo(const ImageSet& set, std::ostream* os);

// Receives the loading progress, an integer percentage; it has no visible effect on the desktop.
using PreloaderNotice = std::function<void(int percent)>;

class MyAssets {
 public:
  static constexpr const char* kClassName = "scripts.MyAssets";

  // --- Settings, under the names the engine reads them by --------------------------------
  static constexpr bool landscape = true;
  static constexpr bool autorotate = false;
  static constexpr bool stretchToFit = false;
  static constexpr bool scaleToFit1 = false;
  static constexpr bool scaleToFit2 = false;
  static constexpr bool scaleToFit3 = true;
  static constexpr int stageWidth = kStageWidth;
  static constexpr int stageHeight = kStageHeight;
  static constexpr int initSceneID = 76;
  static constexpr int physicsMode = 0;
  static constexpr double gameScale = 3.0;
  static constexpr const char* gameImageBase = "3x";
  static constexpr bool antialias = true;
  static constexpr bool pixelsnap = true;
  static constexpr bool startInFullScreen = true;
  static constexpr int scaleMode = 5;
  static constexpr bool adPositionBottom = false;
  static constexpr const char* whirlID = "";
  static constexpr const char* whirlID1 = "";
  static constexpr const char* cpmstarID = "";
  static constexpr const char* newgroundsID = "";
  static constexpr const char* newgroundsKey = "";
  static constexpr bool releaseMode = true;
  static constexpr bool showConsole = false;
  static constexpr bool debugDraw = false;
  static constexpr bool always1x = false;
  static constexpr double maxScale = 3.0;
  static constexpr bool disableBackButton = false;

  // Every setting by name, in declaration order.
  static const std::vector<std::pair<std::string, Value>>& settings();
  // Nothing for a name that is not a setting.
  static std::optional<Value> setting(const std::string& name);

  // --- Screen fitting ---------------------------------------------------------------------
  // Full screen: the largest of 4, 3, 2 and 1.5 times the stage (in landscape, 480 × 320)
  // that the screen holds in both directions and `maxScale` allows, else 1.
  static ImageSet chooseImageSet(int screenWidth, int screenHeight, double maxScale = MyAssets::maxScale);
  // A window as wide as the stage takes the configured scale and set as they are.
  static ImageSet windowImageSet() { return {gameImageBase, gameScale}; }
  // Every image set the game can choose, largest first: each has its own preloaded files.
  static const std::vector<ImageSet>& imageSets();

  // --- The loader's operations ------------------------------------------------------------
  // Defines the default controls on the engine's control map, in table order.
  explicit MyAssets(Input& input);

  // Reads every preloaded file from "assets/graphics/<image set>/" through the layer and
  // stores it under its key; a file the layer cannot find leaves its key holding nothing.
  void loadResources(ResourceAssets& map, DisplayLayer& layer, const std::string& imageSet,
                     const PreloaderNotice& progress) const;
  // Fills the engine's scene table, id → name.
  void loadScenes(std::map<int, std::string>& map, const PreloaderNotice& progress) const;
};

}  // namespace dx
