/*
 * Decodes a file through SDL_image, converts the surface to one fixed pixel format and copies it
 * into an image that owns its pixels, so no SDL surface outlives the call.
 */
#include "platform/backend/sdl/sdl_image_file.h"

#include <SDL.h>

#include <cstring>

#include "platform/backend/sdl/sdl_image_library.h"

namespace dx {

std::shared_ptr<const RgbaImage> loadRgbaImage(const std::string& file) {
  const ImageLibrary* images = ImageLibrary::get(nullptr);
  SDL_Surface* loaded = images ? images->load(file.c_str()) : nullptr;
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine.
  SDL_Surface* rgba = loaded ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
  if (loaded) SDL_FreeSurface(loaded);
  if (!rgba) return nullptr;
  auto image = std::make_shared<RgbaImage>();
  image->width = rgba->w;
  image->height = rgba->h;
  image->pixels.resize(static_cast<size_t>(rgba->w) * static_cast<size_t>(rgba->h));
  SDL_LockSurface(rgba);
  // Copied row by row because a surface's pitch may exceed width times 4; the padding must not end
  // up in the tightly packed pixels.
  for (int y = 0; y < rgba->h; ++y)
    std::memcpy(image->pixels.data() + static_cast<size_t>(y) * static_cast<size_t>(rgba->w),
                static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * static_cast<size_t>(rgba->pitch),
                static_cast<size_t>(rgba->w) * 4);
  SDL_UnlockSurface(rgba);
  SDL_FreeSurface(rgba);
  return image;
}

}  // namespace dx
