// TrueType faces for the drawing handlers' texts. The same faces measure text headless and
// draw it in the window, so a centred label lands on the same pixel in both.
#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>

#include "platform/content/resources.h"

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

  // The width in asset pixels of the text drawn at pointSize × scale. Trailing blanks count;
  // empty text is 0. A face that cannot be opened is measured with a fixed advance.
  double textWidth(const Font& font, const std::string& text, double scale);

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
};

// The number of UTF-8 characters (lead bytes) in the text.
size_t utf8Length(const std::string& text);

}  // namespace dx
