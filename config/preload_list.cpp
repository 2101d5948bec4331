/*
 * Holds the fixed table of what is read at start-up and turns each entry into files to read and
 * keys to store them under. An entry's index doubles as its progress step in
 * MyAssets::loadResources, so indexes without files keep their place in the list. That method
 * walks the list in order, asks each entry for its files and puts the image set's folder in front
 * of their names.
 */
#include "config/preload_list.h"

#include <map>

namespace dx {

namespace {

using Kind = PreloadEntry::Kind;

// Both ends are included: range(5, 7) gives 5, 6 and 7. A first above last gives an empty list.
std::vector<int> range(int first, int last) {
  std::vector<int> out;
  for (int f = first; f <= last; ++f) out.push_back(f);
  return out;
}

// No frames are needed, as files() derives a font's two files from the id alone.
PreloadEntry font(int id) { return {Kind::Font, id, {}}; }
PreloadEntry sprite(int id, std::vector<int> frames) { return {Kind::Sprite, id, std::move(frames)}; }
PreloadEntry background(int id) { return {Kind::Background, id, {0}}; }

std::vector<PreloadEntry> buildPreloadList() {
  // Only the entries that read something; every other index reports progress and no more.
  std::map<int, PreloadEntry> used = {
      {18, font(1084)},
      {19, sprite(1086, range(0, 10))},
      {20, font(1089)},
      {24, font(1096)},
      {25, sprite(1098, range(0, 5))},
      {26, sprite(1100, range(0, 5))},
      // Frames 10, 12 and 13 are left to load on first use.
      {27, sprite(1102, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 14, 15})},
      {28, sprite(1104, range(0, 6))},
      {29, font(1105)},
      {30, sprite(1107, range(0, 2))},
      {31, sprite(1109, range(0, 5))},
      {32, sprite(1111, {0})},
      {33, sprite(1113, range(0, 14))},
      {34, sprite(1115, range(0, 5))},
      {41, font(1172)},
      {59, sprite(1216, range(0, 4))},
      {60, font(1217)},
      {61, font(1218)},
      {63, sprite(1223, range(0, 5))},
      {64, sprite(1232, range(0, 10))},
      {65, sprite(1234, range(0, 2))},
      {66, sprite(1236, {0})},
      {67, sprite(1239, range(0, 8))},
      {68, sprite(1243, range(5, 7))},
      {69, sprite(1245, {0})},
      {79, background(1265)},
      {82, font(1269)},
      {83, font(1270)},
      {84, sprite(1278, range(0, 1))},
      {85, font(1279)},
      {86, sprite(1281, range(0, 2))},
      {87, sprite(1283, range(0, 5))},
      {88, sprite(1285, range(0, 3))},
      {89, font(1286)},
      {90, sprite(1288, {0})},
      {91, sprite(1290, range(0, 2))},
      {102, font(567)},
      {112, background(753)},
      {114, font(830)},
      {115, sprite(839, range(0, 1))},
      {116, sprite(845, range(0, 6))},
      {117, font(854)},
      {118, font(871)},
      {130, sprite(956, range(0, 36))},
      {136, background(992)},
      {139, sprite(1002, {0})},
      {141, sprite(1007, {0})},
  };
  // Runs of single-frame sprites, one per entry.
  auto singles = [&used](int firstIndex, std::initializer_list<int> ids) {
    // Indexes count up from firstIndex: six ids from 35 fill 35 to 40 and stop just short of the
    // font at 41. A longer run would silently replace the entries it reached.
    int k = firstIndex;
    for (int id : ids) used[k++] = sprite(id, {0});
  };
  singles(35, {1132, 1134, 1136, 1138, 1140, 1142});
  singles(70, {1253, 1255, 1257});
  singles(119, {877, 919, 921, 931, 933, 935, 937, 939, 948, 950, 953});

  // Every index used above must stay below this size, since operator[] does not check it. The
  // highest is 141, so the last three entries keep their defaults.
  std::vector<PreloadEntry> list(145);
  for (auto& [k, entry] : used) list[k] = std::move(entry);
  return list;
}

}  // namespace

std::vector<PreloadFile> PreloadEntry::files() const {
  const std::string name = std::to_string(id);
  switch (kind) {
    case Kind::None:
      return {};
    case Kind::Font:
      // The file name carries the kind, the key does not: font 1084 is read from "font-1084.fnt"
      // and stored as "1084.fnt", the name installBitmapFonts looks up.
      return {{"font-" + name + ".fnt", name + ".fnt", true}, {"font-" + name + ".png", name + ".png", false}};
    case Kind::Sprite:
    case Kind::Background: {
      // Sprites and backgrounds differ only in this prefix. Frame 5 of sprite 1243 is read from
      // "sprite-1243-5.png" and stored as "1243-5.png", so a sprite and a background sharing an id
      // and frame would share a key.
      const std::string prefix = kind == Kind::Sprite ? "sprite-" : "background-";
      std::vector<PreloadFile> out;
      for (int f : frames) {
        const std::string frame = name + "-" + std::to_string(f) + ".png";
        out.push_back({prefix + frame, frame, false});
      }
      return out;
    }
  }
  return {};
}

const std::vector<PreloadEntry>& preloadList() {
  static const std::vector<PreloadEntry> list = buildPreloadList();
  return list;
}

std::string preloadFolder(const std::string& imageSet) { return "assets/graphics/" + imageSet + "/"; }

}  // namespace dx
