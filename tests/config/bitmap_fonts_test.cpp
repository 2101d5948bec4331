// The game's bitmap fonts as committed: every font of the content in every image set, read
// the way the start-up reads them, with the glyphs and metrics the game's layouts rely on;
// and a font whose files are missing or broken keeps its TrueType stand-in, said once.
#include "config/bitmap_fonts.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "config/my_assets.h"
#include "platform/backend/sdl/sdl_image_file.h"

namespace dx {
namespace {

namespace fs = std::filesystem;

const fs::path kAssets = fs::path(DX_SOURCE_DIR) / "assets";

std::string readText(const fs::path& file) {
  std::ifstream in(file);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::map<int, Font> contentFonts() {
  std::map<int, Font> fonts;
  auto json = nlohmann::json::parse(readText(kAssets / "data" / "resources.json"));
  for (const auto& f : json.at("fonts")) {
    Font font;
    font.id = f.at("id").get<int>();
    font.face = f.at("face").get<std::string>();
    font.pointSize = f.at("pointSize").get<int>();
    fonts[font.id] = font;
  }
  return fonts;
}

TEST(GameBitmapFonts, EveryFontOfEveryImageSetHasEveryPrintableGlyphAndNoBrokenLine) {
  const auto fonts = contentFonts();
  ASSERT_EQ(fonts.size(), 15u);
  for (const ImageSet& set : MyAssets::imageSets()) {
    for (const auto& [id, font] : fonts) {
      SCOPED_TRACE(set.name + " font " + std::to_string(id));
      const fs::path folder = kAssets / "graphics" / set.name;
      std::string error;
      int skipped = -1;
      auto glyphs = BitmapFont::read(readText(folder / ("font-" + std::to_string(id) + ".fnt")),
                                     loadRgbaImage((folder / ("font-" + std::to_string(id) + ".png")).string()), &error,
                                     &skipped);
      ASSERT_TRUE(glyphs) << error;
      EXPECT_EQ(skipped, 0);
      for (uint32_t c = 32; c < 127; ++c) EXPECT_TRUE(glyphs->has(c)) << "no glyph for '" << char(c) << "'";
      // Digits of one advance: a right-aligned counter and the centred clock hold still.
      for (char d = '1'; d <= '9'; ++d) EXPECT_EQ(glyphs->glyph(d).xadvance, glyphs->glyph('0').xadvance) << d;
      // A glyph's ink and shadow end where the next one begins, so a right-aligned text's
      // last pixel is at its right edge, never past it.
      for (uint32_t c = 33; c < 127; ++c) {
        const BitmapGlyph& g = glyphs->glyph(c);
        EXPECT_LE(g.xoffset + g.width, g.xadvance) << char(c);
        EXPECT_GE(g.xoffset, 0) << char(c);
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
  auto fonts = contentFonts();
  const fs::path folder = kAssets / "graphics" / "3x";
  ResourceAssets preloaded;
  for (const auto& [id, font] : fonts) {
    const std::string name = std::to_string(id);
    PreloadedAsset description, sheet;
    description.text = readText(folder / ("font-" + name + ".fnt"));
    sheet.bitmap = loadRgbaImage((folder / ("font-" + name + ".png")).string());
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

TEST(GameBitmapFonts, TheHudsCountersAreAboutSixGamePixelsADigitAtEveryImageSet) {
  // The HUD's columns are laid out for font 1084's digits: three digits of health fit
  // between the frame's left edge and its column at 83.
  const Font hud = contentFonts().at(1084);
  for (const ImageSet& set : MyAssets::imageSets()) {
    SCOPED_TRACE(set.name);
    const fs::path folder = kAssets / "graphics" / set.name;
    std::string error;
    auto glyphs = BitmapFont::read(readText(folder / "font-1084.fnt"),
                                   loadRgbaImage((folder / "font-1084.png").string()), &error);
    ASSERT_TRUE(glyphs) << error;
    FontLibrary library;
    library.setBitmapFont(1084, glyphs, set.scale);
    EXPECT_NEAR(library.textWidth(hud, "100", set.scale) / set.scale, 18, 18 * 0.35);
  }
}

}  // namespace
}  // namespace dx
