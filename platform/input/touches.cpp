/*
 * Tracks fingers from down to up and turns the movement of a finger that holds an on-screen
 * joystick into a knob offset. The link between the two is kept only in the stick's heldBy, so
 * move and up walk the sticks to find it. Downs and ups also collect in changes_ until takeChanges
 * empties it; moves are not recorded there. Deflection and direction are worked out from the knob
 * offset when asked for.
 */
#include "platform/input/touches.h"

#include <cmath>
#include <numbers>

namespace dx {

namespace {
bool finite(double x, double y) { return std::isfinite(x) && std::isfinite(y); }
}  // namespace

bool Touches::down(long long finger, double x, double y, std::string* why) {
  if (!finite(x, y)) {
    *why = "Ignored a touch whose position is not a number.";
    return false;
  }
  // This comes before the limit test, so a finger already down is not refused when ten are held.
  // It records no second Down and takes no new stick.
  if (isDown(finger)) return move(finger, x, y, why);  // a second down without an up
  if (fingers_.size() >= kMaxFingers) {
    *why =
        "Ignored touch " + std::to_string(finger) + ": " + std::to_string(kMaxFingers) + " fingers are down already.";
    return false;
  }
  TouchPoint p{finger, x, y};
  fingers_[finger] = p;
  changes_.push_back({Change::Kind::Down, p});
  for (auto& [id, stick] : sticks_) {
    // Finger 0 can be a holder, which is why a free stick has -1. Where rings overlap, the free
    // stick with the lowest id wins, and the break keeps a finger to one stick.
    if (stick.heldBy >= 0 || std::hypot(x - stick.x, y - stick.y) > kRingRadius) continue;
    stick.heldBy = finger;
    steer(stick, x, y);
    break;
  }
  return true;
}

bool Touches::move(long long finger, double x, double y, std::string* why) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) {
    *why = "Ignored a move of touch " + std::to_string(finger) + ", which is not down.";
    return false;
  }
  if (!finite(x, y)) {
    *why = "Ignored a touch whose position is not a number.";
    return false;
  }
  it->second.x = x;
  it->second.y = y;
  for (auto& [id, stick] : sticks_)
    if (stick.heldBy == finger) steer(stick, x, y);
  return true;
}

bool Touches::up(long long finger, double x, double y, std::string* why) {
  auto it = fingers_.find(finger);
  if (it == fingers_.end()) {
    *why = "Ignored the end of touch " + std::to_string(finger) + ", which is not down.";
    return false;
  }
  // A bad position must not refuse the lift, or the finger would stay down; the last good position
  // is reported instead.
  if (finite(x, y)) {
    it->second.x = x;
    it->second.y = y;
  }
  changes_.push_back({Change::Kind::Up, it->second});
  fingers_.erase(it);
  for (auto& [id, stick] : sticks_) {
    if (stick.heldBy != finger) continue;
    stick.heldBy = -1;
    stick.knobX = stick.knobY = 0;
  }
  return true;
}

void Touches::liftAll() {
  std::string ignored;
  while (!fingers_.empty()) {
    // Going through up records an Up for each finger and frees its stick; it also erases the
    // entry, which ends the loop.
    const TouchPoint p = fingers_.begin()->second;
    up(p.finger, p.x, p.y, &ignored);
  }
}

std::vector<Touches::Change> Touches::takeChanges() {
  std::vector<Change> out;
  out.swap(changes_);
  return out;
}

void Touches::addJoystick(int id, double x, double y, bool hidden) {
  OnScreenJoystick stick;
  stick.id = id;
  stick.x = x;
  stick.y = y;
  stick.hidden = hidden;
  // Adding an existing id again keeps its images but centres the knob and drops the holder, so
  // that finger no longer steers it.
  auto old = sticks_.find(id);
  if (old != sticks_.end()) {
    stick.outerImage = old->second.outerImage;
    stick.innerImage = old->second.innerImage;
  }
  sticks_[id] = stick;
}

void Touches::removeJoystick(int id) { sticks_.erase(id); }

void Touches::setJoystickImages(int id, const std::string& outer, const std::string& inner) {
  auto it = sticks_.find(id);
  if (it == sticks_.end()) return;
  it->second.outerImage = outer;
  it->second.innerImage = inner;
}

const OnScreenJoystick* Touches::joystick(int id) const {
  auto it = sticks_.find(id);
  return it == sticks_.end() ? nullptr : &it->second;
}

void Touches::steer(OnScreenJoystick& stick, double x, double y) {
  double dx = x - stick.x, dy = y - stick.y;
  const double length = std::hypot(dx, dy);
  // Both parts shrink by one factor to keep the direction: an offset of (42, 56) has length 70 and
  // becomes (21, 28), length 35.
  if (length > kKnobTravel) {
    dx *= kKnobTravel / length;
    dy *= kKnobTravel / length;
  }
  stick.knobX = dx;
  stick.knobY = dy;
}

double Touches::deflection(int id) const {
  const OnScreenJoystick* s = joystick(id);
  // The minimum absorbs rounding that could push a fully deflected knob just past 1.
  return s ? std::min(1.0, std::hypot(s->knobX, s->knobY) / kKnobTravel) : 0;
}

double Touches::direction(int id) const {
  const OnScreenJoystick* s = joystick(id);
  // A centred knob gives 0, the same as pointing right; only the deflection tells them apart.
  if (!s || (s->knobX == 0 && s->knobY == 0)) return 0;
  // y grows downwards on the screen, so atan2 already turns clockwise.
  double degrees = std::atan2(s->knobY, s->knobX) * 180 / std::numbers::pi;
  // atan2 gives negative angles for the upper half: a knob straight up is -90 and becomes 270.
  return degrees < 0 ? degrees + 360 : degrees;
}

}  // namespace dx
