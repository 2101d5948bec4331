/*
 * Starts SDL, opens the window, then builds the parts around them, and takes everything down in
 * the opposite order. Only a failed SDL start or a failed window makes create() return null. Audio
 * is absent from kSubsystems because SdlAudio starts and leaves that subsystem itself.
 */
#include "platform/backend/sdl/sdl_backend.h"

namespace dx {
namespace {
constexpr Uint32 kSubsystems = SDL_INIT_VIDEO | SDL_INIT_EVENTS | SDL_INIT_TIMER | SDL_INIT_GAMECONTROLLER;
}  // namespace

std::unique_ptr<SdlBackend> SdlBackend::create(const SdlBackendOptions& options, std::string& error) {
  if (SDL_InitSubSystem(kSubsystems) != 0) {
    error = std::string("cannot start SDL: ") + SDL_GetError();
    return nullptr;
  }
  // Uses plain new because make_unique cannot reach the private constructor.
  std::unique_ptr<SdlBackend> b(new SdlBackend());
  b->window_ = SdlWindow::open(options.window, error);
  if (!b->window_) {
    b.reset();  // the destructor leaves SDL again
    return nullptr;
  }
  b->renderer_ = std::make_unique<SdlRenderer>(*b->window_, options.fontPath, options.assetRoot);
  b->audio_ = std::make_unique<SdlAudio>(options.assetRoot);
  b->input_ = std::make_unique<SdlInput>();
  b->clock_ = std::make_unique<SdlClock>(options.framesPerSecond);
  b->system_ = std::make_unique<SdlSystem>(b->window_->window());
  return b;
}

SdlBackend::~SdlBackend() {
  // Reset by hand: the members would otherwise be destroyed only after this body, when the SDL
  // subsystems have already been left.
  system_.reset();
  clock_.reset();
  input_.reset();
  audio_.reset();
  renderer_.reset();
  window_.reset();
  SDL_QuitSubSystem(kSubsystems);
}

Backend SdlBackend::backend() {
  Backend b;
  b.renderer = renderer_.get();
  b.audio = audio_.get();
  b.input = input_.get();
  b.clock = clock_.get();
  b.system = system_.get();
  return b;
}

}  // namespace dx
