// The small interfaces behind which the window, audio, devices and clock sit, so that the
// same step runs headless and in a window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/content/resources.h"
#include "platform/input/device_event.h"
#include "platform/media/draw_list.h"

namespace dx {

class Renderer {
 public:
  virtual ~Renderer() = default;
  virtual void present(const Frame& frame) = 0;
  // Writes the last presented frame as PNG; false when it cannot.
  virtual bool screenshot(const std::string& path) { return false; }
};

// Plays clips on numbered channels. The platform's mixer decides which channel and when a
// clip has ended (from its length), so the backend only follows orders.
class AudioOut {
 public:
  virtual ~AudioOut() = default;
  virtual void play(int channel, const Sound& sound, bool loop) = 0;
  virtual void stop(int channel) = 0;
  virtual void setVolume(int channel, double volume) = 0;  // 0..1, already times the global fade
};

class InputSource {
 public:
  virtual ~InputSource() = default;
  // Appends the events since the last poll, in arrival order.
  virtual void poll(std::vector<DeviceEvent>& out) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint64_t nowMs() = 0;
  virtual void waitForNextFrame() {}
};

// Operating-system services: web pages, the start-up error box, the monitor's resolution.
class System {
 public:
  virtual ~System() = default;
  virtual void openURL(const std::string& url) = 0;  // never through a shell
  virtual void showErrorBox(const std::string& title, const std::string& text) = 0;
  virtual int screenResolutionX() = 0;
  virtual int screenResolutionY() = 0;
};

struct Backend {
  Renderer* renderer = nullptr;
  AudioOut* audio = nullptr;
  InputSource* input = nullptr;
  Clock* clock = nullptr;  // null: headless, steps are driven with no wall clock
  System* system = nullptr;
};

}  // namespace dx
