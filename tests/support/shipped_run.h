// A headless run of the game on its committed content, from the start-up into a scene of the
// test's choice, with every frame the renderer is handed shown to the test as the window
// would be given it. The tap is the one place such tests ask for frames.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "config/fake_display_layer.h"
#include "config/game_start.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "platform/input/device_event.h"
#include "platform/script/actor.h"
#include "platform/script/class_registry.h"
#include "scripts/register_scripts.h"
#include "support/fresh_folder.h"
#include "support/game_fonts.h"
#include "support/shipped_content.h"

namespace dx::testing {

// Hands each presented frame to the test, and keeps the old image a crossfade starts from.
class FrameTap : public Renderer {
 public:
  std::function<void(const Frame&)> onFrame;
  void present(const Frame& f) override {
    if (f.captureForCrossfade) crossfadeImage = f;
    if (onFrame) onFrame(f);
  }
  std::optional<Frame> crossfadeImage;
};

class ShippedRun {
 public:
  explicit ShippedRun(const std::string& firstScene, std::vector<std::pair<std::string, Value>> attributes = {})
      : saves_("dx-shipped-run") {
    registerGameScripts(registry_);
    Backend backend = headless_.backend();
    backend.renderer = &tap;
    engine_ = std::make_unique<Engine>(registry_, backend, shippedContent(saves_.path()));
    GameStartOptions start;
    start.firstScene = firstScene;
    start.attributes = std::move(attributes);
    started_ = startGame(*engine_, layer_, start);
    // The fake display layer has no files: the game's own fonts, so texts measure as they draw.
    installGameFonts(*engine_);
  }

  Engine& engine() { return *engine_; }
  const Engine& engine() const { return *engine_; }
  void step(int n = 1) { engine_->step(n); }
  // A key by its code, down or up, seen by the next step.
  void key(int code, bool down) {
    DeviceEvent e;
    e.type = down ? DeviceEvent::Type::KeyDown : DeviceEvent::Type::KeyUp;
    e.keyCode = code;
    engine_->queueDeviceEvent(e);
  }

  // The mouse button at a stage position, down or up, seen by the next step.
  void mouse(double x, double y, bool down) {
    DeviceEvent e;
    e.type = down ? DeviceEvent::Type::MouseDown : DeviceEvent::Type::MouseUp;
    e.x = x;
    e.y = y;
    engine_->queueDeviceEvent(e);
  }
  // The live actors of a type, in creation order.
  std::vector<ActorRef> actorsOfType(int type) const {
    std::vector<ActorRef> out;
    for (const auto& a : engine_->liveActors())
      if (a->getType() && a->getType()->id == type) out.push_back(a->ref());
    return out;
  }

  FrameTap tap;

 private:
  ClassRegistry registry_;
  HeadlessBackend headless_;
  FreshFolder saves_;
  std::unique_ptr<Engine> engine_;
  FakeDisplayLayer layer_;
  GameStartResult started_;
};

}  // namespace dx::testing
