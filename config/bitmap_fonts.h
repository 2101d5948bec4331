// Hands the engine's font library the bitmap fonts that the start-up preloaded: the
// description "<id>.fnt" and glyph sheet "<id>.png" of every font in the content. The engine
// reads a font only from the preloaded map, so a font whose files are missing or unreadable
// keeps its TrueType stand-in, with one log line naming it. The default font, in which a text
// drawn before any font is chosen appears, takes the glyphs of the content's font of its face
// and size.
#pragma once

#include <map>

#include "config/resource_assets.h"
#include "platform/content/resources.h"
#include "platform/media/fonts.h"

namespace dx {

// The sheets are drawn for the chosen image set: sheetScale asset pixels per game pixel.
// Returns how many fonts got their bitmap glyphs.
int installBitmapFonts(FontLibrary& library, const std::map<int, Font>& fonts, const ResourceAssets& preloaded,
                       double sheetScale);

}  // namespace dx
