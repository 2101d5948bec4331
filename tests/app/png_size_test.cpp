// Glyph sheets read for their size only, as a run without a window does: the size of every
// committed sheet is the decoded image's, and a file that is no PNG gives no image.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "app/png_size.h"
#include "platform/backend/sdl/sdl_image_file.h"
#include "support/fresh_folder.h"

namespace dx::testing {
namespace {

// The decoded image is the reference: the size read from the header must agree with it in width,
// height and number of pixels.
TEST(PngSize, EveryCommittedGlyphSheetHasTheSizeItDecodesTo) {
  int sheets = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(std::string(DX_SOURCE_DIR) + "/assets/graphics")) {
    if (entry.path().extension() != ".png") continue;
    SCOPED_TRACE(entry.path().string());
    auto decoded = loadRgbaImage(entry.path().string());
    auto sized = blankImageOfPngSize(entry.path());
    // Both pointers are checked before the comparisons below dereference them.
    ASSERT_TRUE(decoded && sized);
    EXPECT_EQ(sized->width, decoded->width);
    EXPECT_EQ(sized->height, decoded->height);
    EXPECT_EQ(sized->pixels.size(), decoded->pixels.size());
    ++sheets;
  }
  // Without this count, a folder holding no sheets would pass with nothing compared.
  EXPECT_GT(sheets, 0);
}

TEST(PngSize, AFileThatIsNoPngOfAUsableSizeGivesNoImage) {
  FreshFolder dir("dx-png-size");
  const std::string signature = "\x89PNG\r\n\x1a\n";
  // Builds the start of a PNG: signature, chunk length 13, chunk name, then width and height with
  // the high byte first, so 336 becomes 00 00 01 50. That is 24 bytes, with no pixel data or
  // checksum.
  auto header = [&](const std::string& chunk, uint32_t w, uint32_t h) {
    // The explicit length 4 is needed because the literal begins with zero bytes, at which a plain
    // C string would end.
    std::string s = signature + std::string("\0\0\0\x0d", 4) + chunk;
    for (uint32_t v : {w, h})
      for (int shift : {24, 16, 8, 0}) s += static_cast<char>((v >> shift) & 0xFF);
    return s;
  };
  struct Case {
    const char* what;
    std::string bytes;
  };
  // The first 20 bytes of a header end right after the width, so the cut case lacks its height.
  const Case cases[] = {
      {"an empty file", ""},
      {"a text", "width 336, height 180, honestly"},
      {"a header cut short", header("IHDR", 336, 180).substr(0, 20)},
      {"another first chunk", header("tEXt", 336, 180)},
      {"no width", header("IHDR", 0, 180)},
      {"a side too large", header("IHDR", 336, 1u << 20)},
      {"a side as large as a 32-bit number", header("IHDR", 0xFFFFFFFFu, 0xFFFFFFFFu)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // file is read; opening it also empties the previous case's file.
    std::ofstream(dir / "sheet.png", std::ios::binary) << c.bytes;
    EXPECT_EQ(blankImageOfPngSize(dir / "sheet.png"), nullptr);
  }
  EXPECT_EQ(blankImageOfPngSize(dir / "missing.png"), nullptr);
  std::ofstream(dir / "sheet.png", std::ios::binary) << header("IHDR", 3, 2);
  auto small = blankImageOfPngSize(dir / "sheet.png");
  ASSERT_TRUE(small);
  // 3 by 2 gives six entries, one for each pixel.
  EXPECT_EQ(small->pixels.size(), 6u) << "a header alone is enough";
}

}  // namespace
}  // namespace dx::testing
