#include "platform/backend/sdl/sdl_mixer_library.h"

#include <dlfcn.h>

namespace dx {

namespace {

// The library's name for the dynamic loader: SDL_mixer 2's stable one.
constexpr const char* kLibrary = "libSDL2_mixer-2.0.so.0";

template <class F>
bool bind(void* library, const char* name, F& out, std::string& missing) {
  out = reinterpret_cast<F>(dlsym(library, name));
  if (!out && missing.empty()) missing = name;
  return out != nullptr;
}

}  // namespace

const MixerLibrary* MixerLibrary::get(std::string* error) {
  static std::string why;
  static const MixerLibrary* loaded = []() -> const MixerLibrary* {
    void* library = dlopen(kLibrary, RTLD_NOW | RTLD_LOCAL);
    if (!library) {
      const char* e = dlerror();
      why = e ? e : std::string(kLibrary) + " cannot be opened";
      return nullptr;
    }
    static MixerLibrary m;
    std::string missing;
    bind(library, "Mix_OpenAudio", m.openAudio, missing);
    bind(library, "Mix_AllocateChannels", m.allocateChannels, missing);
    bind(library, "Mix_HaltChannel", m.haltChannel, missing);
    bind(library, "Mix_FreeChunk", m.freeChunk, missing);
    bind(library, "Mix_CloseAudio", m.closeAudio, missing);
    bind(library, "Mix_LoadWAV_RW", m.loadWavRw, missing);
    bind(library, "Mix_PlayChannelTimed", m.playChannelTimed, missing);
    bind(library, "Mix_Volume", m.volume, missing);
    if (!missing.empty()) {
      why = std::string(kLibrary) + " lacks " + missing;
      return nullptr;
    }
    return &m;
  }();
  if (!loaded && error) *error = why;
  return loaded;
}

}  // namespace dx
