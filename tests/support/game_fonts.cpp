#include "support/game_fonts.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "config/bitmap_fonts.h"
#include "config/resource_assets.h"
#include "platform/backend/sdl/sdl_image_file.h"

namespace dx::testing {

int installGameFonts(Engine& engine, const std::string& imageSet) {
  const std::filesystem::path folder = std::filesystem::path(DX_SOURCE_DIR) / "assets" / "graphics" / imageSet;
  ResourceAssets preloaded;
  for (const auto& [id, font] : engine.resources().fonts) {
    const std::string name = std::to_string(id);
    PreloadedAsset description, sheet;
    if (std::ifstream in(folder / ("font-" + name + ".fnt")); in) {
      std::ostringstream text;
      text << in.rdbuf();
      description.text = text.str();
    }
    sheet.bitmap = loadRgbaImage((folder / ("font-" + name + ".png")).string());
    preloaded.set(name + ".fnt", description);
    preloaded.set(name + ".png", sheet);
  }
  return installBitmapFonts(engine.fonts(), engine.resources().fonts, preloaded, engine.graphics().scale());
}

}  // namespace dx::testing
