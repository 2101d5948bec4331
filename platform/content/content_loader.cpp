// The content format. All files are JSON objects; a field left out takes the default shown.
// Unknown fields, a key given twice and a value of the wrong kind are errors.
//
// game.json
//   {"attributes": {"PlayMusic": true, "Ammunition": 20, "EnemyList": [] …},  // in this order
//    "groups": {"0": "Players", "1": "Tiles" …},          // collision group id → name
//    "contacts": [[0, 1], [0, 4] …]}                      // unordered pairs that make contact
//
// resources.json
//   {"types": [{"id": 1181, "name": "Hero", "group": 0, "alpha": 1,
//               "animations": [{"name": "Idle Right", "frames": 1, "frameMs": 100,
//                               "looping": true, "size": [16, 30], "color": "#3070E0",
//                               "outline": "#000000", "shape": "box|ellipse|triangle",
//                               "label": ""}],
//               "defaultAnimation": "Idle Right",          // default: the first animation
//               "body": {"kind": "none|static|kinematic|dynamic", "fixedRotation": false,
//                        "bullet": false, "mass": 0, "linearDamping": 0,
//                        "angularDamping": 0, "ignoreGravity": false},
//               "shapes": [{"kind": "box", "x": 0, "y": 0, "w": 16, "h": 30,
//                           "group": -1, "sensor": false, "density": 1, "friction": 0,
//                           "restitution": 0},
//                          {"kind": "circle", "x": 8, "y": 8, "r": 8 …},
//                          {"kind": "polygon", "points": [[0, 0], [16, 0], [8, 16]] …}],
//               "scripts": [SCRIPT …]}],
//    "sounds": [{"id": 714, "name": "Fire", "file": "sounds/714.wav", "lengthMs": 300}],
//    "fonts": [{"id": 567, "face": "/usr/share/…/DejaVuSans.ttf", "pointSize": 8,
//               "color": "#FFFFFF"}]}
//   Sound files are relative to assets/ and may not leave it; no file means a silent clip.
//   Polygons have 3 to 8 points; a group of -1 means the type's group.
//
// scene-<id>.json
//   {"id": 39, "name": "01", "size": [960, 320], "gravity": [0, 60],
//    "background": "#000000", "tileSize": [16, 16], "camera": [0, 0],
//    "tileLayers": [{"name": "0", "alpha": 1,
//                    "rows": ["........", "####..##"],     // one character per tile
//                    "legend": {"#": {"solid": true, "color": "#777777"}}}],
//    "regions": [{"id": 6, "name": "Goal", "x": 0, "y": 0, "w": 32, "h": 64}],
//    "actors": [{"id": 1, "type": 1181, "x": 32, "y": 256, "layer": "FRONT|MIDDLE|BACK",
//                "values": {"Walking": {"Max Walking Speed": 20}}}],
//    "scripts": [SCRIPT …]}                               // in init order
//   In tile rows '.' and ' ' are empty cells; every other character must be in the legend.
//   All rows have the same width and the grid lies inside the scene.
//
// SCRIPT: {"class": "Design_504_504_Walking", "name": "Walking", "enabled": true,
//          "values": {"Max Walking Speed": 20, "Sound": 714, "Disable Statuses": ["Is Ducking?"]}}
//   The name defaults to the class. Values are null, booleans, numbers, texts or lists of
//   those; an object is an error.
#include "platform/content/content_loader.h"

#include <exception>
#include <map>
#include <new>
#include <set>

#include "platform/content/content_readers.h"
#include "platform/text/shown_text.h"

namespace dx {

namespace {

const char* kGameFile = "game.json";
const char* kResourcesFile = "resources.json";

constexpr int kMaxGroup = 1000000;

// Parses one file and hands its root to the reader; every failure, down to running out of
// memory on a hostile file, comes back as a ContentError.
template <typename T, typename Reader>
std::optional<ContentError> loadFile(const std::filesystem::path& dir, const std::string& name, T& out, Reader read) {
  try {
    Json root = parseContentFile(dir / name);
    out = read(JsonCursor(root, ""));
    return std::nullopt;
  } catch (const ContentFault& f) {
    return ContentError{name, f.path, f.expected};
  } catch (const std::bad_alloc&) {
    return ContentError{name, "", "a file small enough to load"};
  } catch (const std::exception& e) {
    return ContentError{name, "", std::string("a readable file (") + e.what() + ")"};
  }
}

int readGroupId(const std::string& key, const std::string& path) {
  bool digits = !key.empty() && key.size() <= 7;
  for (char c : key) digits = digits && c >= '0' && c <= '9';
  if (!digits || std::stoi(key) > kMaxGroup)
    throw ContentFault{path, "a group id from 0 to " + std::to_string(kMaxGroup)};
  return std::stoi(key);
}

}  // namespace

std::string ContentError::message() const {
  // The place is made of the file's keys; a parser's complaint was made fit to show when it came.
  return file + ": " + (path.empty() ? "" : shownText(path) + ": ") + "expected " + expected;
}

ContentLoader::ContentLoader(std::filesystem::path dataDir) : dataDir_(std::move(dataDir)) {}

std::string ContentLoader::sceneFileName(int id) { return "scene-" + std::to_string(id) + ".json"; }

bool ContentLoader::sceneExists(int id) const {
  std::error_code ec;
  return std::filesystem::is_regular_file(dataDir_ / sceneFileName(id), ec);
}

std::optional<ContentError> ContentLoader::loadGame(GameData& out) {
  return loadFile(dataDir_, kGameFile, out, readGame);
}

std::optional<ContentError> ContentLoader::loadResources(Resources& out) {
  return loadFile(dataDir_, kResourcesFile, out, readResources);
}

std::optional<ContentError> ContentLoader::loadScene(int id, SceneData& out) {
  return loadFile(dataDir_, sceneFileName(id), out, [id](const JsonCursor& root) { return readScene(root, id); });
}

GameData readGame(const JsonCursor& root) {
  root.allowKeys({"attributes", "ranges", "groups", "contacts"});
  GameData game;
  if (root.has("attributes")) game.attributeDefaults = readValues(root.member("attributes"));
  game.attributeRanges = readRanges(root, game.attributeDefaults);

  if (root.has("groups")) {
    root.member("groups").eachMember([&](const std::string& key, const JsonCursor& entry) {
      game.groupNames[readGroupId(key, entry.path())] = entry.text();
    });
  }

  if (root.has("contacts")) {
    JsonCursor contacts = root.member("contacts");
    std::set<std::pair<int, int>> seen;
    for (std::size_t i = 0, n = contacts.arraySize(kMaxEntries); i < n; ++i) {
      JsonCursor pair = contacts.item(i);
      if (pair.arraySize(2) != 2) pair.fail("a pair of group ids");
      int a = pair.item(0).integer(0, kMaxGroup), b = pair.item(1).integer(0, kMaxGroup);
      for (std::size_t k = 0; k < 2; ++k) {
        int g = k == 0 ? a : b;
        if (!game.groupNames.count(g)) pair.item(k).fail("a group named under /groups");
      }
      if (!seen.insert({std::min(a, b), std::max(a, b)}).second) pair.fail("each pair only once");
      game.collidingGroups.emplace_back(a, b);
    }
  }
  return game;
}

AttributeRanges readRanges(const JsonCursor& root, const std::vector<std::pair<std::string, Value>>& defaults) {
  AttributeRanges ranges;
  std::map<std::string, Value> byName;
  for (const auto& [name, value] : defaults) {
    byName[name] = value;
    if (value.isBool()) ranges[name] = AttributeRange::flag();
  }
  if (!root.has("ranges")) return ranges;
  constexpr double kLargest = AttributeRange::kLargest;
  root.member("ranges").eachMember([&](const std::string& name, const JsonCursor& entry) {
    entry.allowKeys({"whole", "min", "max"});
    auto it = byName.find(name);
    if (it == byName.end() || !it->second.isNumber()) entry.fail("the range of an attribute with a number default");
    AttributeRange range;
    range.whole = entry.boolean("whole", false);
    range.min = entry.number("min", -kLargest, -kLargest, kLargest);
    range.max = entry.number("max", kLargest, range.min, kLargest);
    // The game's own start value must be one a saved game may hold.
    if (outOfRange(range, it->second))
      entry.fail("a range that holds the default " + numberToText(it->second.number()));
    ranges[name] = range;
  });
  return ranges;
}

std::vector<std::pair<std::string, Value>> readValues(const JsonCursor& object) {
  object.expectObject();
  if (object.json().size() > kMaxEntries) object.fail("at most " + std::to_string(kMaxEntries) + " values");
  std::vector<std::pair<std::string, Value>> values;
  object.eachMember([&](const std::string& key, const JsonCursor& entry) { values.emplace_back(key, entry.value()); });
  return values;
}

std::vector<ScriptUse> readScripts(const JsonCursor& list) {
  std::vector<ScriptUse> scripts;
  for (std::size_t i = 0, n = list.arraySize(kMaxEntries); i < n; ++i) {
    JsonCursor c = list.item(i);
    c.allowKeys({"class", "name", "enabled", "values"});
    ScriptUse use;
    use.className = c.member("class").text();
    if (use.className.empty()) c.member("class").fail("a class name");
    use.name = c.text("name", use.className);
    use.enabled = c.boolean("enabled", true);
    if (c.has("values")) use.values = readValues(c.member("values"));
    scripts.push_back(std::move(use));
  }
  return scripts;
}

std::pair<double, double> readPoint(const JsonCursor& c) {
  if (!c.json().is_array() || c.json().size() != 2) c.fail("a pair of numbers [x, y]");
  return {c.item(0).number(-kMaxCoordinate, kMaxCoordinate), c.item(1).number(-kMaxCoordinate, kMaxCoordinate)};
}

}  // namespace dx
