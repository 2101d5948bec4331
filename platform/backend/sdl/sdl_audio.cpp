/*
 * Loads each clip on its first play, caches it under its file name and plays it on the channel the
 * caller picks. The constructor may stop after any step, and two flags tell the destructor how
 * much there is to undo. open_ is set last, so once play, stop and setVolume have tested it,
 * mixer_ is not null.
 */
#include "platform/backend/sdl/sdl_audio.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/script/value.h"

namespace dx {

SdlAudio::SdlAudio(std::string assetRoot) : assetRoot_(std::move(assetRoot)) {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    SDL_Log("No sound: the audio system did not start: %s", SDL_GetError());
    return;
  }
  // Set before the later steps can fail, so that the destructor leaves the subsystem even when no
  // device was opened.
  subsystemStarted_ = true;
  std::string why;
  mixer_ = MixerLibrary::get(&why);
  if (!mixer_) {
    SDL_Log("No sound: SDL_mixer cannot be loaded: %s", why.c_str());
    return;
  }
  if (mixer_->openAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
    SDL_Log("No sound: cannot open an audio device: %s", SDL_GetError());
    return;
  }
  open_ = true;
  mixer_->allocateChannels(kChannels);
}

SdlAudio::~SdlAudio() {
  if (open_) {
    // Channel -1 means all of them. They halt before their chunks are freed, and the chunks go
    // before the mixer closes.
    mixer_->haltChannel(-1);
    for (auto& [file, chunk] : clips_)
      if (chunk) mixer_->freeChunk(chunk);
    mixer_->closeAudio();
  }
  if (subsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudio::validChannel(int channel, const char* what) const {
  if (channel >= 0 && channel < kChannels) return true;
  SDL_Log("Sound: cannot %s channel %d (channels are 0-%d)", what, channel, kChannels - 1);
  return false;
}

Mix_Chunk* SdlAudio::clip(const Sound& sound) {
  if (sound.file.empty()) return nullptr;
  auto it = clips_.find(sound.file);
  // A null found here is a clip that failed earlier: it stays silent without another try or log
  // line.
  if (it != clips_.end()) return it->second;
  // Clips live inside the asset folder; a name that climbs out of it is refused.
  const std::string& file = sound.file;
  // Only whole ".." parts count: "a/../b.wav" is refused even though it would stay inside, while
  // "a..b.wav" passes.
  if (file.front() == '/' || file == ".." || file.starts_with("../") || file.find("/../") != std::string::npos ||
      file.ends_with("/..")) {
    SDL_Log("Sound %d \"%s\" plays as silence: %s is outside the asset folder", sound.id, sound.name.c_str(),
            file.c_str());
    clips_[file] = nullptr;
    return nullptr;
  }
  std::string path = assetRoot_ + "/" + file;
  // The final 1 has SDL_mixer close the file stream itself, whether or not the clip loads.
  Mix_Chunk* chunk = mixer_->loadWavRw(SDL_RWFromFile(path.c_str(), "rb"), 1);
  if (!chunk)
    SDL_Log("Sound %d \"%s\" plays as silence: cannot open %s: %s", sound.id, sound.name.c_str(), path.c_str(),
            SDL_GetError());
  clips_[sound.file] = chunk;
  return chunk;
}

void SdlAudio::play(int channel, const Sound& sound, bool loop) {
  if (!open_ || !validChannel(channel, "play on")) return;
  // Whatever the channel played before ends, even when the new clip is silent.
  mixer_->haltChannel(channel);
  // The loop count is the number of repeats after the first pass: 0 plays once, -1 repeats without
  // end. The last -1 sets no time limit.
  if (Mix_Chunk* chunk = clip(sound)) mixer_->playChannelTimed(channel, chunk, loop ? -1 : 0, -1);
}

void SdlAudio::stop(int channel) {
  if (!open_ || !validChannel(channel, "stop")) return;
  mixer_->haltChannel(channel);
}

void SdlAudio::setVolume(int channel, double volume) {
  if (!open_ || !validChannel(channel, "set the volume of")) return;
  // Tested before the clamp, which would let NaN through.
  if (!std::isfinite(volume)) {
    SDL_Log("Sound: channel %d keeps its volume; %f is no volume", channel, volume);
    return;
  }
  // MIX_MAX_VOLUME is 128, so 0.5 becomes 64 and 1.7 is clamped to 128.
  mixer_->volume(channel, checkedInt(std::round(std::clamp(volume, 0.0, 1.0) * MIX_MAX_VOLUME)));
}

}  // namespace dx
