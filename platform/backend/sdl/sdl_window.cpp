/*
 * Opening goes from window to renderer to logical size, and a failure on the way frees what was
 * already made and reports the reason. The logical size lets drawing use stage units whatever the
 * output size, while renderScale reads the real output for work done in true pixels.
 */
#include "platform/backend/sdl/sdl_window.h"

#include <algorithm>

namespace dx {

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string& error) {
  int scale = std::clamp(options.scale, 1, 8);
  // Smooth scaling for the crossfade and effect textures.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  SDL_Window* window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        kStageWidth * scale, kStageHeight * scale, SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    error = std::string("cannot open the window: ") + SDL_GetError();
    return nullptr;
  }
  // Kept for the software fallback as well, because drawing into textures needs a renderer with
  // target support.
  Uint32 flags = SDL_RENDERER_TARGETTEXTURE | (options.vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_ACCELERATED);
  if (!renderer) {
    SDL_Log("No accelerated renderer (%s); drawing in software.", SDL_GetError());
    renderer = SDL_CreateRenderer(window, -1, flags | SDL_RENDERER_SOFTWARE);
  }
  if (!renderer) {
    error = std::string("cannot create a renderer: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return nullptr;
  }
  SDL_RenderSetLogicalSize(renderer, kStageWidth, kStageHeight);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  // The object owns both handles from here on; the constructor is private, which rules out
  // make_unique.
  std::unique_ptr<SdlWindow> result(new SdlWindow(window, renderer));
  if (options.fullScreen) result->setFullScreen(true);
  return result;
}

SdlWindow::~SdlWindow() {
  // The renderer draws into the window, so it goes first.
  SDL_DestroyRenderer(renderer_);
  SDL_DestroyWindow(window_);
}

void SdlWindow::setFullScreen(bool on) {
  // On failure fullScreen_ keeps its old value, so it still tells the window's actual mode.
  if (SDL_SetWindowFullscreen(window_, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
    SDL_Log("Cannot switch %s full screen: %s", on ? "to" : "out of", SDL_GetError());
    return;
  }
  fullScreen_ = on;
  // Re-fit the stage to the new output size.
  SDL_RenderSetLogicalSize(renderer_, kStageWidth, kStageHeight);
}

double SdlWindow::renderScale() const {
  int w = 0, h = 0;
  if (SDL_GetRendererOutputSize(renderer_, &w, &h) != 0 || w <= 0 || h <= 0) return 1;
  // The tighter side decides, so the whole stage fits: 1920 x 1080 gives min(4, 3.375) = 3.375. An
  // unreadable or empty output counts as 1 above, so the result is never zero.
  return std::max(1.0 / kStageWidth, std::min(double(w) / kStageWidth, double(h) / kStageHeight));
}

}  // namespace dx
