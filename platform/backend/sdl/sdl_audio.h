// Plays the game's clips through SDL_mixer on 32 numbered channels. Without an audio device,
// or for a clip that cannot be opened, it quietly does nothing: sound never stops the game.
#pragma once

#include <SDL_mixer.h>

#include <map>
#include <string>

#include "platform/backend/backend.h"
#include "platform/backend/sdl/sdl_mixer_library.h"

namespace dx {

class SdlAudio : public AudioOut {
 public:
  static constexpr int kChannels = 32;

  // Opens the audio device; `assetRoot` is the folder the clips' file names are relative to.
  explicit SdlAudio(std::string assetRoot = "assets");
  ~SdlAudio() override;
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;

  bool available() const { return open_; }

  void play(int channel, const Sound& sound, bool loop) override;
  void stop(int channel) override;
  void setVolume(int channel, double volume) override;

 private:
  bool validChannel(int channel, const char* what) const;
  Mix_Chunk* clip(const Sound& sound);  // null: play silence

  std::string assetRoot_;
  const MixerLibrary* mixer_ = nullptr;  // null: no sound
  bool open_ = false;
  bool subsystemStarted_ = false;
  std::map<std::string, Mix_Chunk*> clips_;  // by file; null entries are clips that failed
};

}  // namespace dx
