// Operating-system services: web pages in the user's browser (never through a shell), the
// start-up error box, the monitor's resolution.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/backend/backend.h"

namespace dx {

// True for an http or https address the browser may be handed: a host after the scheme,
// no blanks or control characters, a sane length.
bool isWebAddress(const std::string& url);

class SdlSystem : public System {
 public:
  // `window`: the game's window, for the display it sits on; may be null.
  explicit SdlSystem(SDL_Window* window = nullptr) : window_(window) {}

  void openURL(const std::string& url) override;
  void showErrorBox(const std::string& title, const std::string& text) override;
  int screenResolutionX() override;
  int screenResolutionY() override;

 private:
  SDL_DisplayMode displayMode();
  SDL_Window* window_;
};

}  // namespace dx
