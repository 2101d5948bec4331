// The game's bitmap fonts as committed: every font of the content in every image set, read
// the way the start-up reads them, with the glyphs and metrics the game's layouts rely on;
// and a font whose files are missing or broken keeps its TrueType stand-in, said once.
#include "config/bitmap_fonts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <utility>

#include "config/my_assets.h"
#include "support/game_fonts.h"

namespace dx {
namespace {

using testing::gameFonts;
using testing::preloadGameFonts;
using testing::readGameFont;

constexpr uint32_t kInk = 0xFFFFFFFF;  // opaque white, in the sheet's byte order

// The glyph's ink columns, counted from the pen: the first, and one past the last.
std::pair<int, int> inkColumns(const RgbaImage& sheet, const BitmapGlyph& g) {
  int left = g.width, right = 0;
  for (int y = g.y; y < g.y + g.height; ++y)
    for (int x = g.x; x < g.x + g.width; ++x)
      if (sheet.pixels[size_t(y) * size_t(sheet.width) + size_t(x)] == kInk) {
        left = std::min(left, x - g.x);
        right = std::max(right, x - g.x + 1);
      }
  return {left + g.xoffset, right + g.xoffset};
}

TEST(GameBitmapFonts, EveryFontOfEveryImageSetHasEveryPrintableGlyphAndNoBrokenLine) {
  const auto fonts = gameFonts();
  ASSERT_EQ(fonts.size(), 15u);
  for (const ImageSet& set : MyAssets::imageSets()) {
    for (const auto& [id, font] : fonts) {
      SCOPED_TRACE(set.name + " font " + std::to_string(id));
      std::string error;
      int skipped = -1;
      auto glyphs = readGameFont(id, set.name, &error, &skipped);
      ASSERT_TRUE(glyphs) << error;
      EXPECT_EQ(skipped, 0);
      for (uint32_t c = 32; c < 127; ++c) EXPECT_TRUE(glyphs->has(c)) << "no glyph for '" << char(c) << "'";
      // Digits of one advance: a right-aligned counter and the centred clock hold still.
      for (char d = '1'; d <= '9'; ++d) EXPECT_EQ(glyphs->glyph(d).xadvance, glyphs->glyph('0').xadvance) << d;
      // A glyph's ink and outline end where the next one begins, so a right-aligned text's
      // last pixel is at its right edge, never past it. Its ink starts at the pen, so a text's
      // first letter starts at its x; the outline reaches back only into the gap every glyph
      // leaves after its ink, so it never covers the previous letter.
      std::map<uint32_t, std::pair<int, int>> ink;  // from the pen: first ink column, one past the last
      int narrowestGap = glyphs->lineHeight();
      for (uint32_t c = 33; c < 127; ++c) {
        const BitmapGlyph& g = glyphs->glyph(c);
        auto [left, right] = inkColumns(glyphs->sheet(), g);
        ASSERT_LT(left, right) << "no ink in '" << char(c) << "'";
        ink[c] = {left, right};
        narrowestGap = std::min(narrowestGap, g.xadvance - right);
      }
      for (const auto& [c, columns] : ink) {
        const BitmapGlyph& g = glyphs->glyph(c);
        EXPECT_LE(g.xoffset + g.width, g.xadvance) << char(c);
        EXPECT_GE(columns.first, 0) << char(c);
        EXPECT_GE(g.xoffset, -narrowestGap) << "'" << char(c) << "' reaches over the previous letter";
      }
      // The line is about as tall as the font's size in game pixels at any image set (the small
      // sets round a glyph pixel to whole sheet pixels).
      const double lineHeight = glyphs->lineHeight() / set.scale;
      EXPECT_GE(lineHeight, font.pointSize * 0.75);
      EXPECT_LE(lineHeight, font.pointSize * 1.75);
    }
  }
}

TEST(GameBitmapFonts, AFontWithoutUsableFilesKeepsItsTrueTypeFaceAndIsNamedOnce) {
  auto fonts = gameFonts();
  ResourceAssets preloaded;
  const ResourceAssets committed = preloadGameFonts(fonts);
  for (const auto& [id, font] : fonts) {
    const std::string name = std::to_string(id);
    PreloadedAsset description = *committed.find(name + ".fnt"), sheet = *committed.find(name + ".png");
    if (id == 567) description.text.reset();              // the preloader found no description
    if (id == 830) sheet.bitmap.reset();                  // nor a sheet
    if (id == 854) description.text = "common base=1\n";  // a description that is no font
    if (id != 871) {                                      // and 871 was never in the list
      preloaded.set(name + ".fnt", description);
      preloaded.set(name + ".png", sheet);
    }
  }
  FontLibrary library;
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(installBitmapFonts(library, fonts, preloaded, 3), 11);
  const std::string log = ::testing::internal::GetCapturedStderr();
  for (int id : {567, 830, 854, 871}) {
    SCOPED_TRACE(id);
    const std::string line = "font " + std::to_string(id) + " has no bitmap glyphs";
    EXPECT_NE(log.find(line), std::string::npos) << log;
    EXPECT_EQ(log.find(line), log.rfind(line)) << "said more than once";
    EXPECT_EQ(library.bitmap(fonts[id]), nullptr);
    FontLibrary trueTypeOnly;
    EXPECT_DOUBLE_EQ(library.textWidth(fonts[id], "SCORE", 3), trueTypeOnly.textWidth(fonts[id], "SCORE", 3));
  }
  EXPECT_NE(library.bitmap(fonts[1084]), nullptr);
}

TEST(GameBitmapFonts, TheDefaultFontDrawsWithTheGlyphsOfTheFontOfItsFaceAndSize) {
  // Fonts 567 and 1269 are the default's face at its size, and 567 comes first; without the
  // glyphs of both the default keeps its face.
  auto fonts = gameFonts();
  const ResourceAssets committed = preloadGameFonts(fonts);
  FontLibrary library;
  installBitmapFonts(library, fonts, committed, 3);
  const FontLibrary::Bitmap* twin = library.bitmap(fonts[567]);
  ASSERT_NE(twin, nullptr);
  ASSERT_NE(library.bitmap(library.defaultFont()), nullptr);
  EXPECT_EQ(library.bitmap(library.defaultFont())->font, twin->font);
  EXPECT_DOUBLE_EQ(library.textWidth(library.defaultFont(), "Button Test", 3),
                   library.textWidth(fonts[567], "Button Test", 3));

  ResourceAssets without = committed;
  for (const char* description : {"567.fnt", "1269.fnt"}) without.set(description, PreloadedAsset{});
  FontLibrary plain;
  ::testing::internal::CaptureStderr();
  installBitmapFonts(plain, fonts, without, 3);
  ::testing::internal::GetCapturedStderr();
  EXPECT_EQ(plain.bitmap(plain.defaultFont()), nullptr);
}

TEST(GameBitmapFonts, TheHudsCountersAreAboutSixGamePixelsADigitAtEveryImageSet) {
  // The HUD's columns are laid out for font 1084's digits: three digits of health fit
  // between the frame's left edge and its column at 83.
  const Font hud = gameFonts().at(1084);
  for (const ImageSet& set : MyAssets::imageSets()) {
    SCOPED_TRACE(set.name);
    std::string error;
    auto glyphs = readGameFont(1084, set.name, &error);
    ASSERT_TRUE(glyphs) << error;
    FontLibrary library;
    library.setBitmapFont(1084, glyphs, set.scale);
    EXPECT_NEAR(library.textWidth(hud, "100", set.scale) / set.scale, 18, 18 * 0.35);
  }
}

}  // namespace
}  // namespace dx
