/*
 * Measures text and opens TrueType faces through SDL_ttf. A width comes from the bitmap glyphs of
 * the font's id if it has them, else from the face at the rounded pixel size, else from a fixed
 * advance per character. Opened faces are cached by path and pixel size and stay open until the
 * library is destroyed, so callers must not close them.
 */
#include "platform/media/fonts.h"

#include <SDL_ttf.h>

#include <cmath>
#include <cstdio>

#include "platform/text/shown_text.h"

namespace dx {

namespace {
constexpr double kFallbackAdvance = 0.6;  // of the pixel size, per character

// Point size 8 at scale 1.5 gives 12. The limits of 1 and 1000 are applied before the conversion
// to int.
int pixelSize(const Font& font, double scale) {
  double px = std::round(font.pointSize * scale);
  if (!(px >= 1)) return 1;  // also NaN
  if (px > 1000) return 1000;
  return checkedInt(px);
}
}  // namespace

size_t utf8Length(const std::string& text) {
  size_t n = 0;
  // Continuation bytes have the form 10xxxxxx, so a two-byte character adds 1.
  for (unsigned char c : text)
    if ((c & 0xC0) != 0x80) ++n;
  return n;
}

void FontLibrary::CloseFace::operator()(TTF_Font* f) const {
  if (f) TTF_CloseFont(f);
}

FontLibrary::FontLibrary(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {
  defaultFont_.id = 0;
  defaultFont_.face = kDefaultFace;
  defaultFont_.pointSize = 8;
  ttfReady_ = TTF_Init() == 0;
  if (!ttfReady_)
    std::fprintf(stderr, "fonts: TrueType support unavailable (%s); texts use a fixed advance\n", TTF_GetError());
}

FontLibrary::~FontLibrary() {
  faces_.clear();  // close every face before the library goes
  if (ttfReady_) TTF_Quit();
}

std::string FontLibrary::resolve(const std::string& face) const {
  if (face.empty()) return kDefaultFace;
  if (face.front() == '/' || assetRoot_.empty()) return face;
  return assetRoot_ + "/" + face;
}

TTF_Font* FontLibrary::face(const Font& font, double scale) {
  if (!ttfReady_) return nullptr;
  auto key = std::make_pair(resolve(font.face), pixelSize(font, scale));
  auto it = faces_.find(key);
  if (it != faces_.end()) return it->second.get();
  if (brokenFaces_.count(key.first)) return nullptr;
  TTF_Font* opened = TTF_OpenFont(key.first.c_str(), key.second);
  if (!opened) {
    std::fprintf(stderr, "fonts: cannot open font %d face \"%s\" (%s); its texts use a fixed advance\n", font.id,
                 shownText(key.first).c_str(), TTF_GetError());
    brokenFaces_.insert(key.first);
    return nullptr;
  }
  faces_.emplace(key, std::unique_ptr<TTF_Font, CloseFace>(opened));
  return opened;
}

void FontLibrary::setBitmapFont(int id, std::shared_ptr<const BitmapFont> font, double sheetScale) {
  // The negated comparison also catches NaN. A bad scale removes the id's earlier glyphs, and
  // textWidth can divide by any scale that is kept.
  if (!font || !(sheetScale > 0) || !std::isfinite(sheetScale)) {
    bitmaps_.erase(id);
    return;
  }
  bitmaps_[id] = Bitmap{std::move(font), sheetScale};
}

const FontLibrary::Bitmap* FontLibrary::bitmap(const Font& font) const {
  auto it = bitmaps_.find(font.id);
  return it == bitmaps_.end() ? nullptr : &it->second;
}

double FontLibrary::textWidth(const Font& font, const std::string& text, double scale) {
  if (text.empty()) return 0;
  // 30 sheet pixels at sheetScale 2 and scale 1 measure 15.
  if (const Bitmap* b = bitmap(font)) return b->font->textWidth(text) * scale / b->sheetScale;
  if (TTF_Font* f = face(font, scale)) {
    int w = 0, h = 0;
    if (TTF_SizeUTF8(f, text.c_str(), &w, &h) == 0) return w;
    // Broken UTF-8 and the like: measure it like a missing face rather than fail.
  }
  // Five characters at 10 pixels measure 0.6 × 10 × 5 = 30.
  return kFallbackAdvance * pixelSize(font, scale) * static_cast<double>(utf8Length(text));
}

}  // namespace dx
