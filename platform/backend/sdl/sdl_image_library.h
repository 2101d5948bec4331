// SDL_image, opened when a window first reads or writes an image file (see sdl_library.h).
#pragma once

#include <SDL_image.h>

#include <string>

namespace dx {

struct ImageLibrary {
  SDL_Surface* (*load)(const char* file);
  SDL_Texture* (*loadTexture)(SDL_Renderer* renderer, const char* file);
  int (*savePng)(SDL_Surface* surface, const char* file);

  // The library, opened on the first call; null, with the reason in *error, when it or one
  // of its functions is missing.
  static const ImageLibrary* get(std::string* error);
};

}  // namespace dx
