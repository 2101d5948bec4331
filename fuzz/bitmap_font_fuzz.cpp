// A bitmap font's description as the start-up reads it: whatever the file holds, the reader
// never fails, and every glyph it keeps lies on its sheet, so drawing one never reads past it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/media/bitmap_font.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const auto sheet = [] {
    auto image = std::make_shared<dx::RgbaImage>();
    image->width = 112;
    image->height = 60;
    image->pixels.assign(112 * 60, 0xFFFFFFFFu);
    return std::shared_ptr<const dx::RgbaImage>(image);
  }();
  const std::string description(reinterpret_cast<const char*>(data), size);
  std::string error;
  int skipped = 0;
  auto font = dx::BitmapFont::read(description, sheet, &error, &skipped);
  if (!font) return 0;
  if (font->lineHeight() <= 0 || skipped < 0) __builtin_trap();
  // The description itself as text: every code point it holds, and the stand-in for the rest.
  for (uint32_t cp : dx::decodeUtf8(description)) {
    const dx::BitmapGlyph& g = font->glyph(cp);
    if (g.x < 0 || g.y < 0 || g.width < 0 || g.height < 0 || g.x + g.width > sheet->width ||
        g.y + g.height > sheet->height || g.xadvance < 0)
      __builtin_trap();
  }
  if (!(font->textWidth(description) >= 0)) __builtin_trap();
  return 0;
}
