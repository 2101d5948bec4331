/*
 * Turns each order into a Call in a bounded queue and keeps volumes in a separate array, so a
 * channel's volume outlives the call that set it.
 */
#include "platform/backend/headless/headless_audio.h"

namespace dx {

void HeadlessAudio::record(Call call) {
  calls_.push_back(std::move(call));
  if (calls_.size() > kKeep) {
    calls_.pop_front();
    ++dropped_;
  }
}

void HeadlessAudio::play(int channel, const Sound& sound, bool loop) { record({"play", channel, sound.id, loop, 0}); }

void HeadlessAudio::stop(int channel) { record({"stop", channel, -1, false, 0}); }

void HeadlessAudio::setVolume(int channel, double volume) {
  // A channel outside 0-31 is still recorded but stores nothing, and volume() answers 1 for it.
  if (channel >= 0 && channel < kChannels) volumes_[channel] = volume;
  record({"volume", channel, -1, false, volume});
}

double HeadlessAudio::volume(int channel) const { return channel >= 0 && channel < kChannels ? volumes_[channel] : 1; }

void HeadlessAudio::clear() {
  calls_.clear();
  dropped_ = 0;
  volumes_ = filled(1.0);
}

}  // namespace dx
