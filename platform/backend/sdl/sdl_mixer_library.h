// SDL_mixer, opened when a window's audio starts (see sdl_library.h).
#pragma once

#include <SDL_mixer.h>

#include <string>

namespace dx {

struct MixerLibrary {
  int (*openAudio)(int frequency, Uint16 format, int channels, int chunkSize);
  int (*allocateChannels)(int channels);
  int (*haltChannel)(int channel);
  void (*freeChunk)(Mix_Chunk* chunk);
  void (*closeAudio)();
  Mix_Chunk* (*loadWavRw)(SDL_RWops* source, int freeSource);
  int (*playChannelTimed)(int channel, Mix_Chunk* chunk, int loops, int ticks);
  int (*volume)(int channel, int volume);

  // The library, opened on the first call; null, with the reason in *error, when it or one
  // of its functions is missing.
  static const MixerLibrary* get(std::string* error);
};

}  // namespace dx
