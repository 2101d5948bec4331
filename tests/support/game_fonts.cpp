/*
 * Reads the committed font files under the source tree's assets, by two routes that share the same
 * path builder and image loader. One reads a single font directly; the other packs a whole map of
 * fonts as preloaded entries and passes them to the engine's font library.
 */
#include "support/game_fonts.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "config/bitmap_fonts.h"
#include "platform/backend/sdl/sdl_image_file.h"
#include "platform/content/content_loader.h"

namespace dx::testing {

namespace {
const std::filesystem::path kAssets = std::filesystem::path(DX_SOURCE_DIR) / "assets";

std::filesystem::path fontFile(int id, const std::string& imageSet, const char* extension) {
  return kAssets / "graphics" / imageSet / ("font-" + std::to_string(id) + extension);
}

// A file that cannot be opened gives nullopt, while an empty one gives an empty string, so callers
// can tell the two apart.
std::optional<std::string> readText(const std::filesystem::path& file) {
  std::ifstream in(file);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

std::map<int, Font> gameFonts() {
  Resources resources;
  if (auto error = ContentLoader(kAssets / "data").loadResources(resources))
    throw std::runtime_error("the game's resources cannot be read");
  return resources.fonts;
}

ResourceAssets preloadGameFonts(const std::map<int, Font>& fonts, const std::string& imageSet) {
  ResourceAssets preloaded;
  for (const auto& [id, font] : fonts) {
    PreloadedAsset description, sheet;
    description.text = readText(fontFile(id, imageSet, ".fnt"));
    sheet.bitmap = loadRgbaImage(fontFile(id, imageSet, ".png").string());
    preloaded.set(std::to_string(id) + ".fnt", description);
    preloaded.set(std::to_string(id) + ".png", sheet);
  }
  return preloaded;
}

std::shared_ptr<const BitmapFont> readGameFont(int id, const std::string& imageSet, std::string* error, int* skipped) {
  return BitmapFont::read(readText(fontFile(id, imageSet, ".fnt")).value_or(""),
                          loadRgbaImage(fontFile(id, imageSet, ".png").string()), error, skipped);
}

// The engine's content must be set first, since the font list comes from its resources. The image
// set only picks the files; the scale is taken from the engine's graphics, independently of it.
int installGameFonts(Engine& engine, const std::string& imageSet) {
  const auto& fonts = engine.resources().fonts;
  return installBitmapFonts(engine.fonts(), fonts, preloadGameFonts(fonts, imageSet), engine.graphics().scale());
}

}  // namespace dx::testing
