// Reads an image file (PNG and the other formats SDL_image knows) into RGBA pixels.
#pragma once

#include <memory>
#include <string>

#include "platform/media/rgba_image.h"

namespace dx {

// Null when the file is missing or cannot be decoded.
std::shared_ptr<const RgbaImage> loadRgbaImage(const std::string& file);

}  // namespace dx
