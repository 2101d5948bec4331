// The view onto the scene: its left and top edges in scene pixels, always inside the scene,
// and the screen shake, which only moves what is drawn.
#pragma once

#include <cstdint>

#include "platform/engine/screen_effects.h"  // the effects travel with the view
#include "platform/script/stage.h"

namespace dx {

class Camera {
 public:
  void setView(double screenW, double screenH);
  void setSceneSize(double w, double h);
  // Centres the view on the scene point, then keeps it inside the scene.
  void moveCamera(double x, double y);
  void setPosition(double left, double top);

  double getScreenX() const { return left_; }
  double getScreenY() const { return top_; }
  double screenWidth() const { return screenW_; }
  double screenHeight() const { return screenH_; }

  // Whether a box in scene pixels meets the view (touching edges do not count).
  bool intersects(double x, double y, double w, double h) const;

  // Amplitude: intensity × the screen's width (horizontally) and height (vertically).
  void startShakingScreen(double intensity, double seconds);
  void advance(int ms);
  double shakeX() const { return shakeX_; }
  double shakeY() const { return shakeY_; }
  bool isShaking() const { return shakeLeftMs_ > 0; }

 private:
  void clamp();
  double nextOffset();  // -1..1, the same sequence every run

  double screenW_ = kStageWidth, screenH_ = kStageHeight;
  double sceneW_ = kStageWidth, sceneH_ = kStageHeight;
  double left_ = 0, top_ = 0;
  double shakeIntensity_ = 0, shakeLeftMs_ = 0;
  double shakeX_ = 0, shakeY_ = 0;
  uint32_t shakeSeed_ = 0x2545F491u;
};

}  // namespace dx
