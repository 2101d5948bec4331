// The images and bitmap fonts read at start-up, before the first scene. Each of the 145
// entries reports loading progress first and then reads the files of at most one resource.
#pragma once

#include <string>
#include <vector>

namespace dx {

struct PreloadFile {
  std::string file;  // inside the image set's folder: "sprite-1086-0.png"
  std::string key;   // in the resource map: "1086-0.png"
  bool text;         // a font description, read as text; every other file is a bitmap
};

struct PreloadEntry {
  enum class Kind { None, Font, Sprite, Background };
  Kind kind = Kind::None;
  int id = 0;
  std::vector<int> frames;  // sprites and backgrounds, ascending

  // A font's description then its glyph image; a sprite's or background's frames in order.
  std::vector<PreloadFile> files() const;
};

// All 145 entries, in order; 78 of them read nothing.
const std::vector<PreloadEntry>& preloadList();

// The folder of every preloaded file: "assets/graphics/<image set>/".
std::string preloadFolder(const std::string& imageSet);

}  // namespace dx
