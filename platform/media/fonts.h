// The drawing handlers' fonts: the preloaded bitmap font of an id where the start-up found one,
// else its TrueType stand-in face. The same font measures text headless and draws it in the
// window, so a centred label lands on the same pixel in both.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/content/resources.h"
#include "platform/media/bitmap_font.h"

struct _TTF_Font;
typedef struct _TTF_Font TTF_Font;

namespace dx {

class FontLibrary {
 public:
  static constexpr const char* kDefaultFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
  static constexpr const char* kMonoFace = "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf";

  // Relative face paths are looked up under assetRoot.
  explicit FontLibrary(std::string assetRoot = "");
  ~FontLibrary();
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;

  // Font 0: the default face at 8 px, used wherever no font was chosen.
  const Font& defaultFont() const { return defaultFont_; }

  // The width in asset pixels of the text: by the font's bitmap glyphs where it has them
  // (their sheet pixels are asset pixels at sheetScale), else by its TrueType face at
  // pointSize × scale. Trailing blanks count; empty text is 0. A face that cannot be opened is
  // measured with a fixed advance.
  double textWidth(const Font& font, const std::string& text, double scale);

  // Gives the font of this id its bitmap glyphs, drawn at sheetScale asset pixels per game
  // pixel; null takes them away.
  void setBitmapFont(int id, std::shared_ptr<const BitmapFont> font, double sheetScale);
  struct Bitmap {
    std::shared_ptr<const BitmapFont> font;
    double sheetScale = 1;
  };
  // The bitmap glyphs of the font's id, or null.
  const Bitmap* bitmap(const Font& font) const;

  // The opened face at pointSize × scale pixels, or null when it cannot be opened (already
  // logged). The library keeps ownership.
  TTF_Font* face(const Font& font, double scale);

 private:
  struct CloseFace {
    void operator()(TTF_Font* f) const;
  };
  std::string resolve(const std::string& face) const;

  std::string assetRoot_;
  bool ttfReady_ = false;
  Font defaultFont_;
  std::map<std::pair<std::string, int>, std::unique_ptr<TTF_Font, CloseFace>> faces_;
  // Faces that failed to open: logged once, never retried at any size.
  std::set<std::string> brokenFaces_;
  std::map<int, Bitmap> bitmaps_;
};

// The number of UTF-8 characters (lead bytes) in the text.
size_t utf8Length(const std::string& text);

}  // namespace dx
