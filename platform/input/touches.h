// The fingers on the screen, by id, and the on-screen joysticks they steer.
//
// A finger that goes down inside a joystick's ring takes that joystick until it is lifted;
// the knob follows it within the ring's travel. Other fingers are plain touches that the
// touch buttons read by position.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace dx {

struct TouchPoint {
  long long finger = 0;
  double x = 0, y = 0;
};

struct OnScreenJoystick {
  int id = 0;
  double x = 0, y = 0;  // centre, logical stage pixels
  std::string outerImage, innerImage;
  bool hidden = false;
  long long heldBy = -1;        // the finger steering it, -1 for none
  double knobX = 0, knobY = 0;  // offset of the knob from the centre
};

class Touches {
 public:
  static constexpr size_t kMaxFingers = 10;
  static constexpr double kRingRadius = 50;  // a finger down within this takes the joystick
  static constexpr double kKnobTravel = 35;  // full deflection

  // What a finger did in this step, in arrival order.
  struct Change {
    enum class Kind { Down, Up } kind = Kind::Down;
    TouchPoint point;
  };

  // False when the event was refused (unknown finger, too many fingers, no number), with a
  // line for the log in *why.
  bool down(long long finger, double x, double y, std::string* why);
  bool move(long long finger, double x, double y, std::string* why);
  bool up(long long finger, double x, double y, std::string* why);
  // Every finger lifted at once (the window lost the focus): each reports its end.
  void liftAll();
  bool isDown(long long finger) const { return fingers_.count(finger) > 0; }
  const std::map<long long, TouchPoint>& fingers() const { return fingers_; }
  std::vector<Change> takeChanges();

  void addJoystick(int id, double x, double y, bool hidden);
  void removeJoystick(int id);
  void setJoystickImages(int id, const std::string& outer, const std::string& inner);
  const OnScreenJoystick* joystick(int id) const;
  const std::map<int, OnScreenJoystick>& joysticks() const { return sticks_; }
  // The knob's deflection from 0 to 1, or its direction in degrees from 0 to 360 (0 right,
  // clockwise on the screen); 0 for a joystick that does not exist.
  double deflection(int id) const;
  double direction(int id) const;

 private:
  void steer(OnScreenJoystick& stick, double x, double y);
  std::map<long long, TouchPoint> fingers_;
  std::map<int, OnScreenJoystick> sticks_;
  std::vector<Change> changes_;
};

}  // namespace dx
