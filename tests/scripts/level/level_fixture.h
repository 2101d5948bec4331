// A headless engine with the level scripts registered, and helpers to move the pointer and
// read what was drawn; actors are placed with EngineFixture::place.
#pragma once

#include <deque>
#include <string>
#include <utility>
#include <vector>

#include "scripts/register_scripts.h"
#include "support/engine_fixture.h"

namespace dx::testing {

class LevelFixture : public EngineFixture {
 protected:
  void SetUp() override { registerLevelScripts(registry); }

  void movePointer(double x, double y) {
    DeviceEvent e;
    e.type = DeviceEvent::Type::MouseMove;
    e.x = x, e.y = y;
    engine().queueDeviceEvent(e);
  }
  // The draw commands of one kind in the last drawn frame.
  std::vector<DrawCommand> drawn(DrawCommand::Kind kind) {
    engine().draw();
    std::vector<DrawCommand> out;
    for (const DrawCommand& c : engine().lastFrame().commands)
      if (c.kind == kind) out.push_back(c);
    return out;
  }
  // Counts the change notifications of one field of a behaviour, with their values.
  std::vector<Value>& watch(Script& s, const std::string& field) {
    auto& seen = notices_.emplace_back();
    s.addPropertyChangeListener(field, [&seen](const Value& v) { seen.push_back(v); });
    return seen;
  }

 private:
  std::deque<std::vector<Value>> notices_;
};

}  // namespace dx::testing
