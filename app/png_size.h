// The size of a PNG image from its header alone, for runs that draw no pixel.
#pragma once

#include <filesystem>
#include <memory>

#include "platform/media/rgba_image.h"

namespace dx {

// An image of the file's width and height whose pixels are all clear, read from the PNG
// header without decoding the picture; null when the file is no PNG or too large a side.
// Headless runs measure texts by the glyph sheets' descriptions and need only their sizes.
std::shared_ptr<const RgbaImage> blankImageOfPngSize(const std::filesystem::path& file);

}  // namespace dx
