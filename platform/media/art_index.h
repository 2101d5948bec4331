// The index of the generated sprite sheets, terrain tiles and scene backdrops
// (assets/art/art.json): where each actor type's animation sits in its sheet, how many frames
// it has, and which backdrop a scene shows. No drawing here, so it is read the same headless.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <utility>

namespace dx {

struct SpriteCell {
  std::string file;  // relative to the art folder
  int x = 0, y = 0;  // the first frame's top-left in the sheet
  int w = 0, h = 0;  // one frame
  int frames = 1;

  // The frame's left edge in the sheet; an actor's frame counter past the sheet wraps.
  int frameX(int frame) const;
};

class ArtIndex {
 public:
  // Reads <artDir>/art.json. A missing or malformed index leaves the art empty, with one log
  // line in `problem` (the game then draws its stand-in shapes).
  static ArtIndex load(const std::string& artDir, std::string* problem = nullptr);
  static ArtIndex parse(const std::string& text, std::string* problem = nullptr);

  const SpriteCell* sprite(int typeId, const std::string& animation) const;
  // The backdrop file for the scene, or empty.
  std::string backdrop(int sceneId) const;
  const std::string& tileFile() const { return tileFile_; }
  int tileSize() const { return tileSize_; }
  int tileKinds() const { return tileKinds_; }
  bool empty() const { return sprites_.empty(); }
  size_t spriteCount() const { return sprites_.size(); }

 private:
  std::map<std::pair<int, std::string>, SpriteCell> sprites_;
  std::map<int, std::string> backdrops_;
  std::string tileFile_;
  int tileSize_ = 16, tileKinds_ = 0;
};

}  // namespace dx
