// Timed input read from a file, one event a line: "STEP ACTION ARG...".
//   120 press Fire         every key bound to the control goes down
//   180 release Fire       ... and up again
//   300 key 65 down        one key by its code (down or up)
//   400 mouse 240 160 down the mouse button at a stage position (down or up)
//   500 pad "0, 7" down    a pad input: button, hat ("0, up hat") or axis ("0, +axis 5")
//   600 touch 1 50 270 down  finger 1 at a stage position (down, move or up)
// "#" starts a comment; blank lines are skipped. An event of step N is queued once N steps
// have run, so the step after them is the first to see it.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/device_event.h"

namespace dx {

class Input;

struct ReplayEvent {
  enum class Kind { Press, Release, Key, Mouse, Pad, Touch };
  long step = 0;
  Kind kind = Kind::Key;
  int line = 0;          // in the file, for complaints
  std::string control;   // press, release
  int keyCode = 0;       // key
  double x = 0, y = 0;   // mouse, touch
  std::string pad;       // pad
  bool down = true;      // key, mouse, pad
  long long finger = 0;  // touch
  DeviceEvent::Type touch = DeviceEvent::Type::TouchDown;
};

struct ReplayParse {
  std::vector<ReplayEvent> events;  // in step order; lines of one step keep their file order
  std::string error;                // "line 3: ...", empty when every line was good
};

ReplayParse parseReplay(const std::string& text);
// The file's events; an unreadable file is an error too.
ReplayParse readReplayFile(const std::filesystem::path& file);

// Hands out the events step by step as device events. Controls are looked up when their
// step comes, so a rebinding made by the game in the meantime counts.
class ReplayQueue {
 public:
  explicit ReplayQueue(std::vector<ReplayEvent> events) : events_(std::move(events)) {}
  // The device events of every not yet handed out event whose step is at most `stepsRun`.
  // A control with no keys is skipped with a line in `complaints`.
  std::vector<DeviceEvent> take(long stepsRun, const Input& input, std::vector<std::string>* complaints = nullptr);
  bool done() const { return next_ >= events_.size(); }
  // One more event, after those not yet handed out whose step is at most its own.
  void add(ReplayEvent event);

 private:
  std::vector<ReplayEvent> events_;
  size_t next_ = 0;
};

}  // namespace dx
