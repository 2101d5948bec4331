// A replay file, parsed and then played into the input state with the game's own controls,
// step by step as the program hands it out.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "app/replay.h"
#include "config/default_controls.h"
#include "platform/input/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  dx::ReplayParse parse = dx::parseReplay(std::string(reinterpret_cast<const char*>(data), size));
  if (!parse.error.empty()) return 0;
  dx::Input input;
  input.setLogSink([](const std::string&) {});
  for (const dx::ControlDefinition& row : dx::defaultControls())
    input.define(row.control, dx::makeList({dx::Value(row.keyCode)}));
  input.defineInternalControls();
  input.enable();
  std::vector<long> steps;
  for (const dx::ReplayEvent& e : parse.events) steps.push_back(e.step);
  dx::ReplayQueue queue(std::move(parse.events));
  std::vector<std::string> complaints;
  for (long step : steps) {
    for (const dx::DeviceEvent& event : queue.take(step, input, &complaints)) input.queue(event);
    input.applyQueued({});
    input.takeControlEdges();
    input.endStep();
  }
  return 0;
}
