#include "platform/backend/headless/headless_audio.h"

namespace dx {

void HeadlessAudio::play(int channel, const Sound& sound, bool loop) {
  calls_.push_back({"play", channel, sound.id, loop, 0});
}

void HeadlessAudio::stop(int channel) { calls_.push_back({"stop", channel, -1, false, 0}); }

void HeadlessAudio::setVolume(int channel, double volume) { calls_.push_back({"volume", channel, -1, false, volume}); }

double HeadlessAudio::volume(int channel) const {
  for (auto it = calls_.rbegin(); it != calls_.rend(); ++it)
    if (it->op == "volume" && it->channel == channel) return it->volume;
  return 1;
}

}  // namespace dx
