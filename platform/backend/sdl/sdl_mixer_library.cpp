/*
 * Fills a table of SDL_mixer function pointers by exported name through the once-only loader, so
 * later calls reuse the first outcome, success or failure.
 */
#include "platform/backend/sdl/sdl_mixer_library.h"

#include "platform/backend/sdl/sdl_library.h"

namespace dx {

const MixerLibrary* MixerLibrary::get(std::string* error) {
  // SDL_mixer 2's stable name.
  return loadAddOn<MixerLibrary>(
      "libSDL2_mixer-2.0.so.0",
      [](AddOnLibrary& library, MixerLibrary& m) {
        // bind() casts to the field's type unchecked, so each name must match its field's
        // signature.
        library.bind("Mix_OpenAudio", m.openAudio);
        library.bind("Mix_AllocateChannels", m.allocateChannels);
        library.bind("Mix_HaltChannel", m.haltChannel);
        library.bind("Mix_FreeChunk", m.freeChunk);
        library.bind("Mix_CloseAudio", m.closeAudio);
        library.bind("Mix_LoadWAV_RW", m.loadWavRw);
        library.bind("Mix_PlayChannelTimed", m.playChannelTimed);
        library.bind("Mix_Volume", m.volume);
      },
      error);
}

}  // namespace dx
