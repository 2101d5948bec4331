// An audio output with no device: it records the orders it gets, for tests. Like the trace it
// keeps only the most recent ones, so a long headless run does not grow without end.
#pragma once

#include <array>
#include <cstddef>
#include <deque>
#include <string>

#include "platform/backend/backend.h"

namespace dx {

class HeadlessAudio : public AudioOut {
 public:
  static constexpr std::size_t kKeep = 20000;
  static constexpr int kChannels = 32;

  struct Call {
    std::string op;  // play, stop, volume
    int channel = 0;
    int sound = -1;
    bool loop = false;
    double volume = 0;
  };

  void play(int channel, const Sound& sound, bool loop) override;
  void stop(int channel) override;
  void setVolume(int channel, double volume) override;

  // The last kKeep calls, oldest first.
  const std::deque<Call>& calls() const { return calls_; }
  // How many older calls were dropped.
  std::size_t dropped() const { return dropped_; }
  // The last volume set on the channel, 1 before any, however long ago it was set.
  double volume(int channel) const;
  void clear();

 private:
  void record(Call call);

  std::deque<Call> calls_;
  std::size_t dropped_ = 0;
  std::array<double, kChannels> volumes_ = filled(1.0);

  static std::array<double, kChannels> filled(double v) {
    std::array<double, kChannels> a{};
    a.fill(v);
    return a;
  }
};

}  // namespace dx
