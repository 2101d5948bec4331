// A bitmap font: a glyph sheet and its description in the AngelCode text format (".fnt"), as
// the start-up preloads them for the chosen image set. Its metrics are in sheet pixels, which
// are the engine's asset pixels of that image set.
//
// The description is outside input: a line that cannot be read, a glyph outside the sheet or
// a number out of range is left out (the reader says how many, once), and a description
// without its common line, a sheet or any glyph is no font at all.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/media/rgba_image.h"

namespace dx {

struct BitmapGlyph {
  int x = 0, y = 0, width = 0, height = 0;  // the glyph's rectangle on the sheet
  int xoffset = 0, yoffset = 0;             // where it is drawn from the pen and the line's top
  int xadvance = 0;                         // how far the pen moves on
};

class BitmapFont {
 public:
  // Null, with the reason in *error, when the description is no usable font. Lines and glyphs
  // left out are counted in *skipped.
  static std::shared_ptr<const BitmapFont> read(const std::string& description, std::shared_ptr<const RgbaImage> sheet,
                                                std::string* error, int* skipped = nullptr);

  // The glyph of a code point, or the font's stand-in for one it lacks ("?", else the space,
  // else the first glyph), so no character fails to measure or draw.
  const BitmapGlyph& glyph(uint32_t codePoint) const;
  // The sum of the advances, in sheet pixels. Trailing blanks count; broken UTF-8 measures as
  // the stand-in glyph per bad byte.
  double textWidth(const std::string& text) const;

  int lineHeight() const { return lineHeight_; }
  int base() const { return base_; }
  const RgbaImage& sheet() const { return *sheet_; }
  size_t glyphCount() const { return glyphs_.size(); }
  bool has(uint32_t codePoint) const { return glyphs_.count(codePoint) != 0; }

 private:
  std::map<uint32_t, BitmapGlyph> glyphs_;
  const BitmapGlyph* standIn_ = nullptr;
  int lineHeight_ = 0, base_ = 0;
  std::shared_ptr<const RgbaImage> sheet_;
};

// The code points of UTF-8 text; a byte that starts no valid sequence stands for U+FFFD.
std::vector<uint32_t> decodeUtf8(const std::string& text);

}  // namespace dx
