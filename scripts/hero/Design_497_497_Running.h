// Running: while the run control is held, raises Walking's acceleration and speed limit
// (first the mid run speed, then, after "Time To Max Speed" at or above it, the maximum run
// speed) and restores them when the control is let go. Publishes "Is Running?".
#pragma once

#include <string>

#include "platform/script/script.h"

namespace dx {

class Design_497_497_Running : public ActorScript {
 public:
  explicit Design_497_497_Running(Engine& engine);
  void init() override;

  DX_ATTR(bool, _PreventRunning, "Prevent Running?", false);
  DX_ATTR(std::string, _RunKey, "Run Key");
  DX_ATTR(bool, _KeyReleased, "Key Released?", true);
  DX_ATTR(double, _OldAccel, "Old Accel", 0);
  DX_ATTR(double, _OldMaxSpeed, "Old Max Speed", 0);
  DX_ATTR(bool, _AtFullSpeed, "At Full Speed?", false);
  DX_ATTR(double, _ElapsedTime, "Elapsed Time", 0);
  DX_ATTR(double, _Acceleration, "Acceleration", 100);
  DX_ATTR(double, _MidRunSpeed, "Mid Run Speed", 25);
  DX_ATTR(double, _MaxRunSpeed, "Max Run Speed", 35);
  DX_ATTR(std::string, _RightKey, "Right Key");
  DX_ATTR(std::string, _LeftKey, "Left Key");
  DX_ATTR(double, _TimeToMaxSpeed, "Time To Max Speed", 0.4);
  DX_ATTR(bool, _CanSlide, "Can Slide?", true);
  DX_ATTR(std::string, _RunRightAnimation, "Run Right Animation");
  DX_ATTR(std::string, _RunLeftAnimation, "Run Left Animation");
  DX_ATTR(std::string, _SlipRightAnimation, "Slip Right Animation");
  DX_ATTR(std::string, _SlipLeftAnimation, "Slip Left Animation");
  DX_ATTR(std::string, _FullRunRightAnimation, "Full Run Right Animation");
  DX_ATTR(std::string, _FullRunLeftAnimation, "Full Run Left Animation");
  DX_ATTR(std::string, _AnimationCategory, "Animation Category", "Running");

 private:
  void runStep();
  void chooseAnimation();
  void setRunning(bool running);
  void walkingBlock(const char* block, double value);
};

}  // namespace dx
