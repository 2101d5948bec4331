// The game's own bitmap fonts for a headless test: read from the committed assets of an image
// set, the way the start-up preloads them, and handed to the engine's font library.
#pragma once

#include <string>

#include "platform/engine/engine.h"

namespace dx::testing {

// For every font of the engine's content; returns how many got their glyphs.
int installGameFonts(Engine& engine, const std::string& imageSet = "3x");

}  // namespace dx::testing
