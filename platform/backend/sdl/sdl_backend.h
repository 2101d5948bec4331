// The window backend: SDL2 video, audio and devices behind the game's small interfaces.
#pragma once

#include <memory>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_audio.h"
#include "platform/backend/sdl/sdl_clock.h"
#include "platform/backend/sdl/sdl_input.h"
#include "platform/backend/sdl/sdl_renderer.h"
#include "platform/backend/sdl/sdl_system.h"
#include "platform/backend/sdl/sdl_window.h"

namespace dx {

struct SdlBackendOptions {
  WindowOptions window;
  std::string assetRoot = "assets";
  std::string fontPath = kDefaultFontPath;
  double framesPerSecond = 65;
};

class SdlBackend {
 public:
  // Starts SDL and opens the window. Null with the reason in `error` when there is no video;
  // a missing audio device only means silence.
  static std::unique_ptr<SdlBackend> create(const SdlBackendOptions& options, std::string& error);
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // The interfaces the engine runs on; they live as long as this object.
  Backend backend();

  SdlWindow& window() { return *window_; }
  SdlAudio& audio() { return *audio_; }

 private:
  SdlBackend() = default;

  // Declared in the order they are built, so they are torn down in reverse.
  std::unique_ptr<SdlWindow> window_;
  std::unique_ptr<SdlRenderer> renderer_;
  std::unique_ptr<SdlAudio> audio_;
  std::unique_ptr<SdlInput> input_;
  std::unique_ptr<SdlClock> clock_;
  std::unique_ptr<SdlSystem> system_;
};

}  // namespace dx
