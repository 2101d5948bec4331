// Reading a bitmap font's description and measuring text with its glyphs. The description is
// outside input: what cannot be read is left out and counted, never read past the sheet.
#include "platform/media/bitmap_font.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/media/fonts.h"

namespace dx {
namespace {

// A blank sheet whose default size matches the scaleW and scaleH of kCommon. Its pixel count has
// to equal width times height, as a sheet without its pixels is refused.
std::shared_ptr<const RgbaImage> sheet(int w = 64, int h = 32) {
  auto image = std::make_shared<RgbaImage>();
  image->width = w;
  image->height = h;
  image->pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0xFFFFFFFFu);
  return image;
}

const std::string kCommon = "common lineHeight=30 base=21 scaleW=64 scaleH=32 pages=1 packed=0\n";
const std::string kGlyphs =
    "char id=65 x=0 y=0 width=18 height=30 xoffset=0 yoffset=3 xadvance=18 page=0 chnl=15\n"  // A
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=9 page=0 chnl=15\n"     // space
    "char id=63 x=20 y=0 width=18 height=30 xoffset=0 yoffset=3 xadvance=15 page=0\n";        // ?

TEST(BitmapFontReading, AWellFormedDescriptionGivesItsMetricsAndGlyphs) {
  std::string error;
  // Starting at -1 shows that read itself wrote the 0.
  int skipped = -1;
  // The info, page and chars lines must not count as skipped. The blank inside the quoted face
  // must not split that value in two.
  auto font = BitmapFont::read("info face=\"Durvantex Pixel\" size=27 bold=0\n" + kCommon +
                                   "page id=0 file=\"font-1.png\"\nchars count=3\n" + kGlyphs,
                               sheet(), &error, &skipped);
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(skipped, 0);
  EXPECT_EQ(font->lineHeight(), 30);
  EXPECT_EQ(font->base(), 21);
  EXPECT_EQ(font->glyphCount(), 3u);
  const BitmapGlyph& a = font->glyph('A');
  EXPECT_EQ(a.width, 18);
  EXPECT_EQ(a.yoffset, 3);
  EXPECT_EQ(a.xadvance, 18);
}

TEST(BitmapFontReading, WindowsLineEndsAndFieldsInAnyOrderReadTheSame) {
  std::string error;
  // The last field of each line is followed by a carriage return, which has to be dropped or the
  // id would not read as a number. The offsets, the page and the sheet size are left out, so none
  // of them is required.
  auto font = BitmapFont::read("common base=21 lineHeight=30\r\nchar xadvance=18 height=30 width=18 y=0 x=0 id=65\r\n",
                               sheet(), &error);
  ASSERT_TRUE(font) << error;
  EXPECT_EQ(font->glyph('A').xadvance, 18);
  EXPECT_EQ(font->lineHeight(), 30);
}

TEST(BitmapFontReading, UnreadableGlyphLinesAreLeftOutAndCounted) {
  // The first needs 50 + 18 = 68 columns of a sheet 64 wide, the second 10 + 30 = 40 rows of one
  // 32 high. 1114112 is 0x110000, one past the last code point.
  const std::string bad[] = {
      "char id=66 x=50 y=0 width=18 height=30 xadvance=18",           // reaches past the sheet's right edge
      "char id=67 x=0 y=10 width=18 height=30 xadvance=18",           // past its bottom
      "char id=68 x=-1 y=0 width=4 height=4 xadvance=4",              // negative
      "char id=69 x=0 y=0 width=4 height=4",                          // no advance
      "char id=70 x=0 y=0 width=4 height=4 xadvance=4x",              // not a number
      "char id=71 x=0 y=0 width=4 height=4 xadvance=99999999999999",  // out of range
      "char id=1114112 x=0 y=0 width=4 height=4 xadvance=4",          // beyond Unicode
      "char id=72 x=0 y=0 width=4 height=4 xadvance=4 page=1",        // a second sheet
      "char id=65 x=0 y=0 width=4 height=4 xadvance=4",               // A again: the first stays
  };
  for (const std::string& line : bad) {
    SCOPED_TRACE(line);
    std::string error;
    int skipped = 0;
    // The bad line follows three good ones, so one skip and three glyphs mean that nothing else
    // was lost. In the last case an advance of 4 for A would show that the second entry had
    // replaced the first.
    auto font = BitmapFont::read(kCommon + kGlyphs + line + "\n", sheet(), &error, &skipped);
    ASSERT_TRUE(font) << error;
    EXPECT_EQ(skipped, 1);
    EXPECT_EQ(font->glyphCount(), 3u);
    EXPECT_EQ(font->glyph('A').xadvance, 18);
  }
}

TEST(BitmapFontReading, ADescriptionThatIsNoFontSaysWhy) {
  struct Case {
    const char* name;
    std::string description;
    std::shared_ptr<const RgbaImage> image;
    const char* why;
  };
  auto broken = std::make_shared<RgbaImage>();
  broken->width = 64;
  broken->height = 32;  // but no pixels
  // An empty description lacks both the common line and the glyphs, and the message has to name
  // the common line. With the open quote the common line after it is still found, so a quote ends
  // with its line and only the glyphs are missing. The noise is given with its length of 9 because
  // it starts with a NUL, where a C string would end.
  const Case cases[] = {
      {"empty", "", sheet(), "common"},
      {"no common line", kGlyphs, sheet(), "common"},
      {"a common line without its height", "common base=21\n" + kGlyphs, sheet(), "common"},
      {"no glyph", kCommon, sheet(), "glyph"},
      {"no sheet", kCommon + kGlyphs, nullptr, "sheet"},
      {"a sheet whose pixels are missing", kCommon + kGlyphs, broken, "sheet"},
      {"binary noise", std::string("\0\xff\x80=\"\n=\n\"", 9), sheet(), "common"},
      {"an open quote", "info face=\"never closed\ncommon lineHeight=30 base=21 face=\"", sheet(), "glyph"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::string error;
    EXPECT_FALSE(BitmapFont::read(c.description, c.image, &error));
    EXPECT_NE(error.find(c.why), std::string::npos) << error;
  }
}

TEST(BitmapFontMeasuring, TheWidthIsTheSumOfTheAdvancesTrailingBlanksIncluded) {
  std::string error;
  auto font = BitmapFont::read(kCommon + kGlyphs, sheet(), &error);
  ASSERT_TRUE(font) << error;
  const struct {
    std::string text;
    double width;
  } cases[] = {
      {"", 0},
      {"A", 18},
      {"AA", 36},
      {"A ", 27},
      {"  ", 18},
      {"B", 15},                    // a glyph it lacks is measured and drawn as "?"
      {"\xC3\xA9", 15},             // é: one character, one stand-in
      {"\xFF\xFE", 30},             // two bytes that start nothing: one stand-in each
      {"A\xE2\x82", 18 + 15 + 15},  // a sequence cut short
      {"\xED\xA0\x80", 45},         // an encoded surrogate is no character
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_DOUBLE_EQ(font->textWidth(c.text), c.width);
  }
}

TEST(BitmapFontMeasuring, WithoutAQuestionMarkTheSpaceStandsInThenTheFirstGlyph) {
  std::string error;
  // The first glyph here is A with 18, so the 9 below can only come from the space, which goes
  // before the first glyph.
  auto withSpace = BitmapFont::read(kCommon +
                                        "char id=65 x=0 y=0 width=4 height=4 xadvance=18\n"
                                        "char id=32 x=0 y=0 width=0 height=0 xadvance=9\n",
                                    sheet(), &error);
  ASSERT_TRUE(withSpace) << error;
  EXPECT_EQ(withSpace->glyph('Z').xadvance, 9);
  auto only = BitmapFont::read(kCommon + "char id=66 x=0 y=0 width=4 height=4 xadvance=7\n", sheet(), &error);
  ASSERT_TRUE(only) << error;
  EXPECT_EQ(only->glyph('Z').xadvance, 7);
}

TEST(FontLibraryBitmaps, AFontWithGlyphsIsMeasuredByThemAtTheEnginesScale) {
  std::string error;
  auto glyphs = BitmapFont::read(kCommon + kGlyphs, sheet(), &error);
  ASSERT_TRUE(glyphs) << error;
  FontLibrary fonts;
  Font font{1084, FontLibrary::kMonoFace, 8, 0xFFFFFF};
  // Measured before any bitmap is set, as the value to come back to once it is removed.
  const double trueType = fonts.textWidth(font, "AA", 3);
  fonts.setBitmapFont(1084, glyphs, 3);
  // The width is the sum of the advances times the engine's scale over the sheet's: 36 * 3 / 3 =
  // 36 here and 36 * 1.5 / 3 = 18 below.
  EXPECT_DOUBLE_EQ(fonts.textWidth(font, "AA", 3), 36);
  // Sheets drawn for 3x, measured for a 1.5x stage: the same text, half the asset pixels.
  EXPECT_DOUBLE_EQ(fonts.textWidth(font, "AA", 1.5), 18);
  // It has the same face and size as the first font, so only the id can make the difference.
  Font other{1217, FontLibrary::kMonoFace, 8, 0xFFFFFF};
  EXPECT_DOUBLE_EQ(fonts.textWidth(other, "AA", 3), trueType) << "other ids keep their face";
  // Setting a null bitmap takes the glyphs away, and the id is measured by its face again.
  fonts.setBitmapFont(1084, nullptr, 3);
  EXPECT_DOUBLE_EQ(fonts.textWidth(font, "AA", 3), trueType);
  fonts.setBitmapFont(1084, glyphs, 0);
  EXPECT_EQ(fonts.bitmap(font), nullptr) << "a sheet scale of 0 is no font";
}

}  // namespace
}  // namespace dx
