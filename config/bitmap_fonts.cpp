#include "config/bitmap_fonts.h"

#include <cstdio>
#include <string>

namespace dx {

int installBitmapFonts(FontLibrary& library, const std::map<int, Font>& fonts, const ResourceAssets& preloaded,
                       double sheetScale) {
  int installed = 0;
  for (const auto& [id, font] : fonts) {
    const std::string name = std::to_string(id);
    const PreloadedAsset* description = preloaded.find(name + ".fnt");
    const PreloadedAsset* sheet = preloaded.find(name + ".png");
    std::string why;
    std::shared_ptr<const BitmapFont> bitmap;
    int skipped = 0;
    if (!description || !description->text)
      why = "its description " + name + ".fnt was not preloaded";
    else
      bitmap = BitmapFont::read(*description->text, sheet ? sheet->bitmap : nullptr, &why, &skipped);
    library.setBitmapFont(id, bitmap, sheetScale);
    if (!bitmap) {
      std::fprintf(stderr, "fonts: font %d has no bitmap glyphs (%s); its texts use the TrueType stand-in\n", id,
                   why.c_str());
      continue;
    }
    if (skipped > 0)
      std::fprintf(stderr, "fonts: font %d: %d unreadable lines or glyphs of %s.fnt left out\n", id, skipped,
                   name.c_str());
    ++installed;
  }
  // A text drawn before any font is chosen is in the default font; where the content has a
  // font of the default's face and size with glyphs, the default draws with them, so that text
  // reads in the game's pixel face like every other.
  const Font& fallback = library.defaultFont();
  if (!library.bitmap(fallback))
    for (const auto& [id, font] : fonts) {
      const FontLibrary::Bitmap* twin = library.bitmap(font);
      if (!twin || font.face != fallback.face || font.pointSize != fallback.pointSize) continue;
      library.setBitmapFont(fallback.id, twin->font, twin->sheetScale);
      break;
    }
  return installed;
}

}  // namespace dx
