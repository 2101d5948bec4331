// A small engine for headless tests: content built in code, the headless backend, a
// registry the test fills, and helpers to step, press keys and read the logs.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <deque>
#include <memory>
#include <string>

#include "platform/script/actor.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/script/class_registry.h"
#include "platform/engine/engine.h"
#include "platform/content/scene_data.h"
#include "platform/script/script.h"

namespace dx::testing {

class EngineFixture : public ::testing::Test {
 protected:
  // A fresh save folder per test.
  std::filesystem::path saveDir() {
    if (saveDir_.empty()) {
      saveDir_ = std::filesystem::temp_directory_path() /
                 ("dx-test-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
      std::filesystem::remove_all(saveDir_);
    }
    return saveDir_;
  }
  void TearDown() override {
    engine_.reset();
    if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_);
  }

  // Call after filling registry, game and resources.
  Engine& makeEngine() {
    EngineConfig cfg;
    cfg.saveDir = saveDir();
    cfg.seed = 7;
    engine_ = std::make_unique<Engine>(registry, headless.backend(), cfg);
    engine_->setContent(game, resources);
    return *engine_;
  }
  Engine& engine() { return *engine_; }

  // A scene of the given size with these scene scripts, entered at once (no transition).
  SceneData& addScene(int id, const std::string& name, double w = 480, double h = 320) {
    SceneData d;
    d.id = id;
    d.name = name;
    d.width = w;
    d.height = h;
    scenes_.push_back(d);
    return scenes_.back();
  }
  void start(int id) {
    if (!engine_) makeEngine();
    for (auto& d : scenes_) engine_->addSceneData(d);
    std::string err;
    ASSERT_TRUE(engine_->start(id, {}, &err)) << err;
  }

  ActorType& addType(int id, double w = 16, double h = 16, int group = 0) {
    ActorType& t = resources.types[id];
    t.id = id;
    t.name = "Type" + std::to_string(id);
    t.group = group;
    Animation a;
    a.name = "idle";
    a.width = w;
    a.height = h;
    t.animations.push_back(a);
    t.defaultAnimation = "idle";
    return t;
  }

  PlacedActor& place(SceneData& d, int id, int type, double x, double y) {
    PlacedActor p;
    p.id = id;
    p.typeId = type;
    p.x = x;
    p.y = y;
    d.actors.push_back(p);
    return d.actors.back();
  }

  void key(int code, bool down) {
    DeviceEvent e;
    e.type = down ? DeviceEvent::Type::KeyDown : DeviceEvent::Type::KeyUp;
    e.keyCode = code;
    engine_->queueDeviceEvent(e);
  }
  void mouse(double x, double y, bool down) {
    DeviceEvent e;
    e.type = down ? DeviceEvent::Type::MouseDown : DeviceEvent::Type::MouseUp;
    e.x = x, e.y = y;
    engine_->queueDeviceEvent(e);
  }
  void step(int n = 1) { engine_->step(n); }
  bool traced(const std::string& part) { return engine_->log().contains(part); }

  ClassRegistry registry;
  GameData game;
  Resources resources;
  HeadlessBackend headless;

 private:
  std::unique_ptr<Engine> engine_;
  std::deque<SceneData> scenes_;
  std::filesystem::path saveDir_;
  static inline int counter_ = 0;
};

// Adds a script use to a scene or actor type.
inline ScriptUse use(const std::string& cls, const std::string& name = "", bool enabled = true,
                     std::vector<std::pair<std::string, Value>> values = {}) {
  ScriptUse u;
  u.className = cls;
  u.name = name.empty() ? cls : name;
  u.enabled = enabled;
  u.values = std::move(values);
  return u;
}

}  // namespace dx::testing
