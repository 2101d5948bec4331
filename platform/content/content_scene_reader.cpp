// Reads scene-<id>.json (the format is described in content_loader.cpp).
#include <set>

#include "platform/content/content_readers.h"

namespace dx {

namespace {

// Builds a SceneData from the parsed root of a scene file, stopping with a fault at the first
// wrong value. readScene first settles the scene's size and tile size, then hands the partly
// filled scene to readTileLayer, which needs both to check that its grid fits. Tile rows are
// resolved against the layer's legend into a flat list of the filled cells, so the legend is not
// kept. Regions and actors go through readUniqueIds, which keeps file order while refusing
// repeated ids.
constexpr std::size_t kMaxTiles = 1000000;

struct LegendEntry {
  bool solid = true;
  uint32_t color = 0x777777;
};

// Used for legend keys as well as row cells, so a character that counts as empty can never be
// given a legend entry.
bool isEmptyCell(char ch) { return ch == '.' || ch == ' '; }

// The scene's size and tile size must be final before this is called. The legend is read before
// the rows because each filled cell is looked up in it.
TileLayer readTileLayer(const JsonCursor& c, const SceneData& scene) {
  c.allowKeys({"name", "alpha", "rows", "legend"});
  TileLayer layer;
  layer.name = c.member("name").text();
  layer.alpha = c.number("alpha", layer.alpha, 0, 1);

  std::map<char, LegendEntry> legend;
  if (c.has("legend")) {
    c.member("legend").eachMember([&](const std::string& key, const JsonCursor& entry) {
      // size() counts bytes, so a character outside ASCII already fails as longer than one. Rows
      // are walked byte by byte too, which keeps one byte equal to one column.
      if (key.size() != 1 || isEmptyCell(key[0]) || static_cast<unsigned char>(key[0]) > 127)
        entry.fail("a key of one character other than '.' and ' '");
      entry.allowKeys({"solid", "color"});
      legend[key[0]] = LegendEntry{entry.boolean("solid", true), entry.color("color", 0x777777)};
    });
  }

  if (!c.has("rows")) return layer;
  JsonCursor rows = c.member("rows");
  std::size_t rowCount = rows.arraySize(kMaxTileRows);
  std::size_t width = 0;
  for (std::size_t r = 0; r < rowCount; ++r) {
    JsonCursor rc = rows.item(r);
    const std::string& row = rc.text();
    // The first row sets the width for all the others, and the fit is checked once, here. With no
    // rows the loop never runs and the layer simply has no tiles.
    if (r == 0) {
      width = row.size();
      if (width > kMaxTileColumns) rc.fail("a row of at most " + std::to_string(kMaxTileColumns) + " tiles");
      // With 16-pixel tiles in a scene 960 wide, 60 columns give 960 and fit, while 61 give 976
      // and fail. The row and column limits come first and keep these products small.
      if (width * static_cast<std::size_t>(scene.tileWidth) > scene.width ||
          rowCount * static_cast<std::size_t>(scene.tileHeight) > scene.height)
        rows.fail("a grid that fits inside the scene");
    } else if (row.size() != width) {
      rc.fail("a row of " + std::to_string(width) + " characters, like the first");
    }
    for (std::size_t col = 0; col < row.size(); ++col) {
      char ch = row[col];
      if (isEmptyCell(ch)) continue;
      auto it = legend.find(ch);
      if (it == legend.end())
        rc.fail("only '.', ' ' and characters of the legend (column " + std::to_string(col) + ")");
      // Only filled cells count. The check is needed because 4096 rows of 4096 columns would allow
      // over 16 million tiles; it comes before the push, so exactly kMaxTiles are accepted.
      if (layer.tiles.size() >= kMaxTiles) rows.fail("at most " + std::to_string(kMaxTiles) + " tiles");
      layer.tiles.push_back(Tile{static_cast<int>(col), static_cast<int>(r), it->second.solid, it->second.color});
    }
  }
  return layer;
}

// Position and size are required. The position may be negative, and a width or height of 0 is
// accepted.
RegionDef readRegion(const JsonCursor& c) {
  c.allowKeys({"id", "name", "x", "y", "w", "h"});
  RegionDef r;
  r.id = c.member("id").integer(0, 100000000);
  r.name = c.text("name", "");
  r.x = c.member("x").number(-kMaxCoordinate, kMaxCoordinate);
  r.y = c.member("y").number(-kMaxCoordinate, kMaxCoordinate);
  r.w = c.member("w").number(0, kMaxSceneSize);
  r.h = c.member("h").number(0, kMaxSceneSize);
  return r;
}

Layer readLayer(const JsonCursor& c) {
  const std::string& s = c.text();
  if (s == "FRONT") return FRONT;
  if (s == "MIDDLE") return MIDDLE;
  if (s == "BACK") return BACK;
  c.fail("one of \"FRONT\", \"MIDDLE\", \"BACK\"");
}

PlacedActor readActor(const JsonCursor& c) {
  c.allowKeys({"id", "type", "x", "y", "layer", "values"});
  PlacedActor a;
  a.id = c.member("id").integer(0, 100000000);
  // Only the range of the type id is checked here, not whether resources.json has such a type.
  a.typeId = c.member("type").integer(0, 100000000);
  a.x = c.member("x").number(-kMaxCoordinate, kMaxCoordinate);
  a.y = c.member("y").number(-kMaxCoordinate, kMaxCoordinate);
  if (c.has("layer")) a.layer = readLayer(c.member("layer"));
  if (c.has("values")) {
    // The values have two levels: the outer key picks the behaviour, and its object holds that
    // behaviour's own values.
    c.member("values").eachMember(
        [&](const std::string& key, const JsonCursor& behaviour) { a.values[key] = readValues(behaviour); });
  }
  return a;
}

template <typename T, typename Read>
void readUniqueIds(const JsonCursor& root, const char* key, std::vector<T>& out, Read read) {
  if (!root.has(key)) return;
  JsonCursor list = root.member(key);
  // The set belongs to one call, so a region and an actor may share an id, but two actors may not.
  std::set<int> ids;
  for (std::size_t i = 0, n = list.arraySize(kMaxEntries); i < n; ++i) {
    out.push_back(read(list.item(i)));
    if (!ids.insert(out.back().id).second) list.item(i).member("id").fail("an id not used before in this scene");
  }
}

}  // namespace

SceneData readScene(const JsonCursor& root, int id) {
  root.allowKeys({"id", "name", "size", "gravity", "background", "tileSize", "camera", "tileLayers", "regions",
                  "actors", "scripts"});
  SceneData s;
  s.id = root.member("id").integer(0, 100000000);
  // Guards against a copied or renamed file: scene-39.json holding id 40 fails with "39, the id in
  // the file name".
  if (s.id != id) root.member("id").fail(std::to_string(id) + ", the id in the file name");
  s.name = root.member("name").text();
  if (root.has("size")) {
    JsonCursor size = root.member("size");
    std::tie(s.width, s.height) = readPoint(size);
    if (s.width <= 0 || s.height <= 0 || s.width > kMaxSceneSize || s.height > kMaxSceneSize)
      size.fail("a width and height above 0 and at most " + numberToText(kMaxSceneSize));
  }
  if (root.has("gravity")) std::tie(s.gravityX, s.gravityY) = readPoint(root.member("gravity"));
  s.background = root.color("background", s.background);
  if (root.has("tileSize")) {
    JsonCursor size = root.member("tileSize");
    // arraySize(2) refuses longer lists, and the comparison catches those with fewer than two
    // entries.
    if (size.arraySize(2) != 2) size.fail("a pair of whole numbers [w, h]");
    s.tileWidth = size.item(0).integer(1, 1024);
    s.tileHeight = size.item(1).integer(1, 1024);
  }
  if (root.has("camera")) std::tie(s.cameraX, s.cameraY) = readPoint(root.member("camera"));
  // Must stay below the reading of "size" and "tileSize"; otherwise the grids would be checked
  // against the default dimensions.
  if (root.has("tileLayers")) {
    JsonCursor list = root.member("tileLayers");
    std::set<std::string> names;
    for (std::size_t i = 0, n = list.arraySize(64); i < n; ++i) {
      s.tileLayers.push_back(readTileLayer(list.item(i), s));
      if (!names.insert(s.tileLayers.back().name).second)
        list.item(i).member("name").fail("a layer name not used before");
    }
  }
  readUniqueIds(root, "regions", s.regions, readRegion);
  readUniqueIds(root, "actors", s.actors, readActor);
  if (root.has("scripts")) s.scripts = readScripts(root.member("scripts"));
  return s;
}

}  // namespace dx
