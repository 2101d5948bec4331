// The game's own bitmap fonts for a test: read from the committed assets of an image set, the
// way the start-up preloads them, and handed to the engine's font library.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "config/resource_assets.h"
#include "platform/content/resources.h"
#include "platform/engine/engine.h"
#include "platform/media/bitmap_font.h"

namespace dx::testing {

// The fonts of the committed content (assets/data/resources.json).
std::map<int, Font> gameFonts();

// The preloaded map's entries "<id>.fnt" and "<id>.png" of each font, as the start-up stores
// them: a file that is not there leaves its entry holding nothing.
ResourceAssets preloadGameFonts(const std::map<int, Font>& fonts, const std::string& imageSet = "3x");

// One committed font read on its own; null with the reason in *error.
std::shared_ptr<const BitmapFont> readGameFont(int id, const std::string& imageSet, std::string* error,
                                               int* skipped = nullptr);

// For every font of the engine's content; returns how many got their glyphs.
int installGameFonts(Engine& engine, const std::string& imageSet = "3x");

}  // namespace dx::testing
