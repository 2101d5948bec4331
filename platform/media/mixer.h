// The 32 sound channels. The mixer decides which channel plays what and when a clip has
// ended (from its length), so headless runs and the window behave alike; the audio backend
// only follows its orders. Channel volumes and playing sounds outlive scene switches.
#pragma once

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/content/resources.h"
#include "platform/engine/tween.h"
#include "platform/script/value.h"

namespace dx {

struct SoundRecord {
  long step = 0;
  std::string op;     // play, loop, stop, stopAll, volume, fadeIn, fadeOut, skip
  int sound = -1;     // the sound's id, -1 for none
  int channel = -1;   // -1 for every channel
  double volume = 1;  // what the channel plays at (channel volume × global factor); fades: the target
};

class Mixer {
 public:
  static constexpr int kChannels = 32;
  static constexpr size_t kLogLimit = 10000;

  // `trace` is told about channels out of range, a full mixer and volumes that are no number.
  explicit Mixer(AudioOut* out = nullptr, TraceSink trace = {}) : out_(out), trace_(std::move(trace)) {}
  // The backend is chosen after the engine exists; null plays nothing audible.
  void setOutput(AudioOut* out) { out_ = out; }

  // Channels arrive as script numbers and are truncated; out of range is traced and ignored.
  // Playing a null sound does nothing.
  bool playSound(const Sound* sound);  // on the lowest idle channel; false when none is idle
  void playSoundOnChannel(const Sound* sound, double channel);
  void loopSoundOnChannel(const Sound* sound, double channel);
  void stopSoundOnChannel(double channel);
  // Also cancels a fade and puts the global factor back to 1.
  void stopAllSounds();
  void setVolumeForChannel(double volume, double channel);
  double volumeForChannel(double channel) const;
  // One global factor over every channel, current and later: in from silence, out from now.
  void fadeInForAllSounds(double seconds);
  void fadeOutForAllSounds(double seconds);
  double globalFactor() const { return fade_.value(); }

  double getSoundLength(const Sound* sound) const;  // ms, 0 for null
  bool isChannelPlaying(double channel) const;
  const Sound* soundOnChannel(double channel) const;

  // One step: clips run out, fades move on.
  void advance(int ms);

  // The recent records, at most kLogLimit + kLogLimit / 10; older ones are dropped in blocks.
  const std::vector<SoundRecord>& log() const { return log_; }
  // How many records were dropped from the front of the log so far.
  size_t dropped() const { return dropped_; }
  void setStep(long step) { step_ = step; }

 private:
  struct Channel {
    const Sound* sound = nullptr;
    bool loop = false;
    double remainingMs = 0;
    double volume = 1;
  };

  int channelIndex(double channel, const char* op) const;  // -1 when out of range
  void start(int channel, const Sound& sound, bool loop);
  void stopChannel(int channel);
  void pushVolumes();
  void record(const char* op, const Sound* sound, int channel, double volume);
  double effectiveVolume(int channel) const { return channels_[channel].volume * fade_.value(); }
  void trace(const std::string& line) const {
    if (trace_) trace_(line);
  }

  AudioOut* out_;
  TraceSink trace_;
  std::array<Channel, kChannels> channels_{};
  Tween fade_{1, 1, 0, 0, Easing::Linear};
  std::vector<SoundRecord> log_;
  size_t dropped_ = 0;
  long step_ = 0;
};

}  // namespace dx
