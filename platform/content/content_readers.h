// The readers behind ContentLoader, one per kind of content file. Each takes the parsed
// root of its file and throws ContentFault at the first value that is wrong.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/content/content_json.h"
#include "platform/content/resources.h"
#include "platform/content/scene_data.h"

namespace dx {

// Limits on counts that a hostile file could otherwise use to exhaust memory or time.
constexpr std::size_t kMaxEntries = 100000;  // types, sounds, actors, regions, scripts …
constexpr std::size_t kMaxTileRows = 4096;
constexpr std::size_t kMaxTileColumns = 4096;
constexpr double kMaxSceneSize = 1000000;  // logical pixels
constexpr double kMaxCoordinate = 10000000;

GameData readGame(const JsonCursor& root);
// game.json's /ranges over its attribute defaults, with a flag for every boolean default.
AttributeRanges readRanges(const JsonCursor& root, const std::vector<std::pair<std::string, Value>>& defaults);
Resources readResources(const JsonCursor& root);
SceneData readScene(const JsonCursor& root, int id);

// Shared by actor types and scenes.
std::vector<ScriptUse> readScripts(const JsonCursor& list);
std::vector<std::pair<std::string, Value>> readValues(const JsonCursor& object);
// A pair [x, y] of numbers.
std::pair<double, double> readPoint(const JsonCursor& c);

}  // namespace dx
