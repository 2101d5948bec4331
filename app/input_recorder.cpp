#include "app/input_recorder.h"

#include <cmath>
#include <sstream>

#include "platform/input/input.h"

namespace dx {

namespace {

using Type = DeviceEvent::Type;

// Stage positions keep two decimals: the replay reads them back as the same pixel.
std::string position(double x, double y) {
  std::ostringstream s;
  s.setf(std::ios::fixed);
  s.precision(2);
  s << (std::isfinite(x) ? x : 0) << ' ' << (std::isfinite(y) ? y : 0);
  return s.str();
}

// A pad input as the replay quotes it; a quote in it could not be read back.
std::optional<std::string> quoted(const std::string& pad) {
  if (pad.empty() || pad.find('"') != std::string::npos || pad.find('\n') != std::string::npos) return std::nullopt;
  return "\"" + pad + "\"";
}

std::string axisPad(int axis, int direction) {
  return "\"0, " + std::string(direction > 0 ? "+axis " : "-axis ") + std::to_string(axis) + "\"";
}

}  // namespace

InputRecorder::InputRecorder(InputSource& devices, std::function<long()> stepsRun, const Input& input,
                             std::ostream& out)
    : devices_(devices), stepsRun_(std::move(stepsRun)), input_(input), out_(out) {}

void InputRecorder::poll(std::vector<DeviceEvent>& out) {
  const size_t first = out.size();
  devices_.poll(out);
  const long step = stepsRun_();
  bool wrote = false;
  for (size_t i = first; i < out.size(); ++i) {
    if (auto text = line(step, out[i])) {
      out_ << *text << '\n';
      wrote = true;
    }
  }
  // Flushed as it goes, so that a session that ends badly keeps what was played.
  if (wrote) out_.flush();
}

std::optional<std::string> InputRecorder::line(long step, const DeviceEvent& e) {
  const std::string at = std::to_string(step) + " ";
  switch (e.type) {
    case Type::KeyDown:
    case Type::KeyUp:
      return at + "key " + std::to_string(e.keyCode) + (e.type == Type::KeyDown ? " down" : " up");
    case Type::MouseDown:
    case Type::MouseUp:
      return at + "mouse " + position(e.x, e.y) + (e.type == Type::MouseDown ? " down" : " up");
    case Type::PadDown:
    case Type::PadUp: {
      auto pad = quoted(e.pad);
      if (!pad) return std::nullopt;
      return at + "pad " + *pad + (e.type == Type::PadDown ? " down" : " up");
    }
    case Type::PadAxis: {
      // The replay turns a pushed axis into "0, +axis N" held down; only a change of side is written.
      if (e.axis < 0) return std::nullopt;
      const int now = input_.axisDirection(std::isfinite(e.axisValue) ? e.axisValue : 0);
      int& old = axisDirection_[e.axis];
      if (now == old) return std::nullopt;
      std::string text;
      if (old != 0) text = at + "pad " + axisPad(e.axis, old) + " up";
      if (now != 0) text += (text.empty() ? "" : "\n") + at + "pad " + axisPad(e.axis, now) + " down";
      old = now;
      return text;
    }
    case Type::TouchDown:
    case Type::TouchMove:
    case Type::TouchUp: {
      // Devices number fingers as they like; the replay wants small numbers, one per finger.
      auto it = fingers_.find(e.finger);
      if (it == fingers_.end()) {
        if (e.type != Type::TouchDown) return std::nullopt;
        long free = 1;
        for (bool taken = true; taken; ++free) {
          taken = false;
          for (const auto& [device, number] : fingers_) taken = taken || number == free;
          if (!taken) break;
        }
        it = fingers_.emplace(e.finger, free).first;
      }
      const long finger = it->second;
      if (e.type == Type::TouchUp) fingers_.erase(it);
      const char* what = e.type == Type::TouchDown ? " down" : e.type == Type::TouchMove ? " move" : " up";
      return at + "touch " + std::to_string(finger) + " " + position(e.x, e.y) + what;
    }
    default:
      return std::nullopt;
  }
}

}  // namespace dx
