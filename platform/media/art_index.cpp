/*
 * Reads a JSON art index into lookup tables for sprites, terrain tiles and backdrops. load fetches
 * the text and parse checks the values before storing them, so the lookups only search. A text
 * that is no JSON object yields an empty index, while a malformed sprite or backdrop entry is left
 * out and counted for the problem message.
 */
#include "platform/media/art_index.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace dx {
namespace {

using Json = nlohmann::json;

// With the frame limit below, this keeps frameX well inside an int: at most 16384 + 255 * 16384 =
// 4194304.
constexpr int kMaxSheetSide = 16384;
constexpr int kMaxFrames = 256;

// The type test must come first, because get throws on a value such as a string. A number written
// as 3.0 is not an integer here and is refused.
bool inRange(const Json& v, int lo, int hi) {
  return v.is_number_integer() && v.get<long long>() >= lo && v.get<long long>() <= hi;
}

// A relative file inside the art folder: nothing may climb out of it.
bool safeFile(const Json& v) {
  if (!v.is_string()) return false;
  const std::string s = v.get<std::string>();
  // The dots are searched for in the whole text, not per path part, so "a..b.png" is refused too.
  return !s.empty() && s.size() < 256 && s[0] != '/' && s.find("..") == std::string::npos;
}

}  // namespace

int SpriteCell::frameX(int frame) const {
  // A count of zero or less is treated as one frame, which avoids a division by zero.
  int n = frames > 0 ? frames : 1;
  int f = frame % n;
  // The remainder keeps the sign of the frame: with 4 frames, -1 stays -1 and becomes 3, the last
  // frame.
  if (f < 0) f += n;
  return x + f * w;
}

ArtIndex ArtIndex::load(const std::string& artDir, std::string* problem) {
  std::ifstream in(artDir + "/art.json", std::ios::binary);
  if (!in) {
    if (problem) *problem = "no art index at " + artDir + "/art.json";
    return {};
  }
  std::stringstream text;
  text << in.rdbuf();
  std::string why;
  ArtIndex index = parse(text.str(), &why);
  // On success the caller's string is left as it was, so it should be empty beforehand.
  if (problem && !why.empty()) *problem = artDir + "/art.json: " + why;
  return index;
}

ArtIndex ArtIndex::parse(const std::string& text, std::string* problem) {
  ArtIndex index;
  // The false argument turns a syntax error into a discarded value instead of an exception.
  Json root = Json::parse(text, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    if (problem) *problem = "not a JSON object";
    return index;
  }
  int skipped = 0;
  if (auto types = root.find("types"); types != root.end() && types->is_object()) {
    for (const auto& [key, entry] : types->items()) {
      int typeId = 0;
      try {
        // stoi throws when the key does not begin with a number or does not fit an int; either way
        // the whole type is skipped.
        typeId = std::stoi(key);
      } catch (...) {
        ++skipped;
        continue;
      }
      // A missing "file" becomes a null value, which safeFile refuses. The type is dropped with
      // all its animations but counts as one skip.
      if (!entry.is_object() || !safeFile(entry.value("file", Json())) || !entry.contains("animations") ||
          !entry["animations"].is_object()) {
        ++skipped;
        continue;
      }
      const std::string file = entry["file"].get<std::string>();
      for (const auto& [name, cell] : entry["animations"].items()) {
        // The object test guards the value calls, which throw on other types. Missing fields
        // become null and fail inRange.
        if (!cell.is_object() || !inRange(cell.value("x", Json()), 0, kMaxSheetSide) ||
            !inRange(cell.value("y", Json()), 0, kMaxSheetSide) ||
            !inRange(cell.value("w", Json()), 1, kMaxSheetSide) ||
            !inRange(cell.value("h", Json()), 1, kMaxSheetSide) ||
            !inRange(cell.value("frames", Json()), 1, kMaxFrames)) {
          ++skipped;
          continue;
        }
        SpriteCell c{file,
                     cell["x"].get<int>(),
                     cell["y"].get<int>(),
                     cell["w"].get<int>(),
                     cell["h"].get<int>(),
                     cell["frames"].get<int>()};
        index.sprites_[{typeId, name}] = c;
      }
    }
  }
  // Tiles are taken whole or not at all: one bad field leaves the defaults, with no file and 0
  // kinds, and adds nothing to the skip count.
  if (auto tiles = root.find("tiles");
      tiles != root.end() && tiles->is_object() && safeFile(tiles->value("file", Json())) &&
      inRange(tiles->value("size", Json()), 1, 1024) && inRange(tiles->value("kinds", Json()), 1, 64)) {
    index.tileFile_ = (*tiles)["file"].get<std::string>();
    index.tileSize_ = (*tiles)["size"].get<int>();
    index.tileKinds_ = (*tiles)["kinds"].get<int>();
  }
  if (auto backdrops = root.find("backdrops"); backdrops != root.end() && backdrops->is_object()) {
    for (const auto& [key, file] : backdrops->items()) {
      try {
        // A key that is no number throws before the map is touched, so no empty entry stays
        // behind.
        if (safeFile(file))
          index.backdrops_[std::stoi(key)] = file.get<std::string>();
        else
          ++skipped;
      } catch (...) {
        ++skipped;
      }
    }
  }
  if (problem && skipped > 0) *problem = std::to_string(skipped) + " malformed entries skipped";
  return index;
}

// The result points into this index and must not be used after the index is gone.
const SpriteCell* ArtIndex::sprite(int typeId, const std::string& animation) const {
  auto it = sprites_.find({typeId, animation});
  return it == sprites_.end() ? nullptr : &it->second;
}

std::string ArtIndex::backdrop(int sceneId) const {
  auto it = backdrops_.find(sceneId);
  return it == backdrops_.end() ? std::string() : it->second;
}

}  // namespace dx
