// The game's one window and its SDL renderer. The stage is 480 × 320 logical pixels, shown
// at a whole scale in a window or scaled to fit in full screen; the renderer's logical size
// makes SDL hand mouse positions back in stage pixels.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/script/stage.h"

namespace dx {

struct WindowOptions {
  std::string title = "DURVANTEX_474za";
  int scale = 3;            // windowed: the stage drawn at this whole scale
  bool fullScreen = false;  // full screen on the desktop's resolution, the stage fitted into it
  bool vsync = true;
};

class SdlWindow {
 public:
  // Needs SDL's video subsystem. Null with the reason in `error` when no window can be made.
  static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string& error);
  ~SdlWindow();
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;

  SDL_Window* window() const { return window_; }
  SDL_Renderer* renderer() const { return renderer_; }

  void setFullScreen(bool on);
  bool fullScreen() const { return fullScreen_; }

  // Output pixels per stage pixel right now (fractional in full screen).
  double renderScale() const;

 private:
  SdlWindow(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {}

  SDL_Window* window_;
  SDL_Renderer* renderer_;
  bool fullScreen_ = false;
};

}  // namespace dx
