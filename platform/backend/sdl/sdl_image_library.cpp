/*
 * Names the three SDL_image functions in use and ties each to its typed pointer; loadAddOn does
 * the opening and fills in the error.
 */
#include "platform/backend/sdl/sdl_image_library.h"

#include "platform/backend/sdl/sdl_library.h"

namespace dx {

const ImageLibrary* ImageLibrary::get(std::string* error) {
  // SDL_image 2's stable name.
  return loadAddOn<ImageLibrary>(
      "libSDL2_image-2.0.so.0",
      [](AddOnLibrary& library, ImageLibrary& m) {
        library.bind("IMG_Load", m.load);
        library.bind("IMG_LoadTexture", m.loadTexture);
        library.bind("IMG_SavePNG", m.savePng);
      },
      error);
}

}  // namespace dx
