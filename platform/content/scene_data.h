// A scene's content as loaded from assets/data/scene-<id>.json, and the game-wide data of
// assets/data/game.json.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/content/resources.h"
#include "platform/save/attribute_range.h"
#include "platform/script/stage.h"
#include "platform/script/value.h"

namespace dx {

// Draw layers of actors, bottom to top: BACK, MIDDLE, FRONT.
enum Layer { FRONT = 0, MIDDLE = 1, BACK = 2 };

struct Tile {
  int col = 0, row = 0;
  bool solid = true;  // collides as terrain, group 1
  uint32_t color = 0x777777;
};

struct TileLayer {
  std::string name;  // "0", "3" …
  double alpha = 1;
  std::vector<Tile> tiles;
};

struct RegionDef {
  int id = 0;
  std::string name;
  double x = 0, y = 0, w = 0, h = 0;
};

struct PlacedActor {
  int id = 0;  // scene-local id, the same on every load
  int typeId = 0;
  double x = 0, y = 0;  // left and top edges
  Layer layer = MIDDLE;
  // Per-instance values, by behaviour name, overriding the type's values.
  std::map<std::string, std::vector<std::pair<std::string, Value>>> values;
};

struct SceneData {
  int id = 0;
  std::string name;
  double width = kStageWidth, height = kStageHeight;
  double gravityX = 0, gravityY = 0;  // physics units per second squared, y downwards
  uint32_t background = 0x000000;
  int tileWidth = 16, tileHeight = 16;
  std::vector<TileLayer> tileLayers;
  std::vector<RegionDef> regions;
  std::vector<PlacedActor> actors;  // in creation order
  std::vector<ScriptUse> scripts;   // scene scripts in init order (SceneEvents_<id> included)
  double cameraX = 0, cameraY = 0;  // initial view, left and top
};

struct GameData {
  std::vector<std::pair<std::string, Value>> attributeDefaults;  // in file order
  // What each saved attribute may hold: every boolean default makes a flag, and /ranges bounds
  // the numbers.
  AttributeRanges attributeRanges;
  std::map<int, std::string> groupNames;
  std::vector<std::pair<int, int>> collidingGroups;  // unordered pairs that make contact
};

}  // namespace dx
