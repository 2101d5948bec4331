// An audio output with no device: it records the orders it gets, for tests.
#pragma once

#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace dx {

class HeadlessAudio : public AudioOut {
 public:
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

  const std::vector<Call>& calls() const { return calls_; }
  // The last volume set on the channel, 1 before any.
  double volume(int channel) const;
  void clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
};

}  // namespace dx
