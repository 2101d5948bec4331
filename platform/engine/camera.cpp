#include "platform/engine/camera.h"

#include <algorithm>
#include <cmath>

namespace dx {

namespace {
double sizeOr(double v, double fallback) { return std::isfinite(v) && v >= 0 ? v : fallback; }
}  // namespace

void Camera::setView(double screenW, double screenH) {
  screenW_ = sizeOr(screenW, screenW_);
  screenH_ = sizeOr(screenH, screenH_);
  clamp();
}

void Camera::setSceneSize(double w, double h) {
  sceneW_ = sizeOr(w, sceneW_);
  sceneH_ = sizeOr(h, sceneH_);
  clamp();
}

void Camera::moveCamera(double x, double y) { setPosition(x - screenW_ / 2, y - screenH_ / 2); }

void Camera::setPosition(double left, double top) {
  if (std::isfinite(left)) left_ = left;
  if (std::isfinite(top)) top_ = top;
  clamp();
}

// A scene smaller than the screen keeps the view at its top-left corner.
void Camera::clamp() {
  left_ = std::clamp(left_, 0.0, std::max(0.0, sceneW_ - screenW_));
  top_ = std::clamp(top_, 0.0, std::max(0.0, sceneH_ - screenH_));
}

bool Camera::intersects(double x, double y, double w, double h) const {
  return x < left_ + screenW_ && x + w > left_ && y < top_ + screenH_ && y + h > top_;
}

void Camera::startShakingScreen(double intensity, double seconds) {
  if (!std::isfinite(intensity) || !std::isfinite(seconds)) return;
  shakeIntensity_ = std::abs(intensity);
  shakeLeftMs_ = std::max(0.0, seconds * 1000);
  if (shakeLeftMs_ <= 0) shakeX_ = shakeY_ = 0;
}

double Camera::nextOffset() {
  // xorshift32: our own generator, so the shake neither depends on nor disturbs the game's
  // random source, and a replay draws the same frames.
  shakeSeed_ ^= shakeSeed_ << 13;
  shakeSeed_ ^= shakeSeed_ >> 17;
  shakeSeed_ ^= shakeSeed_ << 5;
  return shakeSeed_ / 2147483647.5 - 1;
}

void Camera::advance(int ms) {
  if (shakeLeftMs_ <= 0 || ms <= 0) return;
  shakeLeftMs_ -= ms;
  if (shakeLeftMs_ <= 0) {
    shakeX_ = shakeY_ = 0;
    return;
  }
  shakeX_ = nextOffset() * shakeIntensity_ * screenW_;
  shakeY_ = nextOffset() * shakeIntensity_ * screenH_;
}

}  // namespace dx
