// Keeps what the devices give, step by step, as lines of the replay format ("STEP key CODE
// down", "STEP mouse X Y up", "STEP pad \"0, 7\" down", "STEP touch F X Y move"), so that a
// session played in a window replays headless to the same end. It sits between the devices
// and the engine: each poll passes the events on and writes them with the number of steps
// run so far, which is the step a replay queues them after.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/backend/backend.h"

namespace dx {

class Input;

class InputRecorder : public InputSource {
 public:
  // `stepsRun` tells how many steps have run at a poll; `input` decides when a pad axis counts
  // as pushed, as it does for play.
  InputRecorder(InputSource& devices, std::function<long()> stepsRun, const Input& input, std::ostream& out);
  void poll(std::vector<DeviceEvent>& out) override;
  // The line of one event, or nothing for what the format does not carry (pointer moves,
  // focus, quitting) and for an axis that stays on the same side.
  std::optional<std::string> line(long step, const DeviceEvent& e);

 private:
  InputSource& devices_;
  std::function<long()> stepsRun_;
  const Input& input_;
  std::ostream& out_;
  std::map<int, int> axisDirection_;   // axis → -1, 0 or +1, as last written
  std::map<long long, long> fingers_;  // a device's finger id → the smallest number free at its down
};

}  // namespace dx
