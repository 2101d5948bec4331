// The backend for runs without a window: no device, no wall clock. It records what the
// game drew, played and asked of the system, for tests and the snapshot.
#pragma once

#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/backend/headless/headless_audio.h"

namespace dx {

class HeadlessRenderer : public Renderer {
 public:
  void present(const Frame& frame) override;
  const Frame& last() const { return last_; }
  const Frame* crossfadeImage() const { return hasCapture_ ? &captured_ : nullptr; }
  long frames() const { return frames_; }

 private:
  Frame last_, captured_;
  bool hasCapture_ = false;
  long frames_ = 0;
};

class HeadlessSystem : public System {
 public:
  void openURL(const std::string& url) override { urls.push_back(url); }
  void showErrorBox(const std::string& title, const std::string& text) override {
    errors.push_back(title + ": " + text);
  }
  int screenResolutionX() override { return resolutionX; }
  int screenResolutionY() override { return resolutionY; }

  std::vector<std::string> urls, errors;
  int resolutionX = 1920, resolutionY = 1080;
};

// Owns the headless parts and hands them out as a Backend.
struct HeadlessBackend {
  HeadlessRenderer renderer;
  HeadlessAudio audio;
  HeadlessSystem system;
  Backend backend() { return Backend{&renderer, &audio, nullptr, nullptr, &system}; }
};

}  // namespace dx
