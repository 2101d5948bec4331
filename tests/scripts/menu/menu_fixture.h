// The game's own content and scripts, headless, entered at one menu scene: clicks on
// actors, pad presses, typed keys, the captions drawn, and what the save slot holds.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/default_controls.h"
#include "config/scene_table.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "platform/input/device_event.h"
#include "platform/save/game_attributes.h"
#include "platform/save/save_slot.h"
#include "platform/script/actor.h"
#include "platform/script/class_registry.h"
#include "scripts/register_scripts.h"

namespace dx::testing {

struct Caption {
  std::string text;
  double x, y;
  int font;
};

class MenuFixture : public ::testing::Test {
 protected:
  MenuFixture() { registerGameScripts(registry_); }
  void SetUp() override { freshSaveDir(); }
  void TearDown() override {
    engine_.reset();
    std::filesystem::remove_all(saveDir_);
  }
  // Starts over: no engine and an empty save folder (for one case of a table).
  void restart() {
    TearDown();
    headless_.system.urls.clear();
    freshSaveDir();
  }
  const std::filesystem::path& saveDirPath() const { return saveDir_; }

  // A fresh engine on the game's content, with these game attributes set, not yet in a scene.
  Engine& boot(const std::map<std::string, Value>& attributes = {}) {
    EngineConfig config;
    config.dataDir = std::filesystem::path(DX_SOURCE_DIR) / "assets" / "data";
    config.saveDir = saveDir_;
    engine_ = std::make_unique<Engine>(registry_, headless_.backend(), config);
    std::map<int, std::string> table;
    for (const SceneRow& row : sceneTable()) table[row.id] = row.name;
    engine_->setSceneTable(table);
    std::string error;
    EXPECT_TRUE(engine_->loadContent(&error)) << error;
    for (const ControlDefinition& d : defaultControls()) engine_->input().define(d.control, makeList({d.keyCode}));
    for (const auto& [name, value] : attributes) engine_->gameAttributes().set(name, value);
    return *engine_;
  }
  // Boots when needed and enters the scene at once, without a fade.
  void enter(int scene, const std::map<std::string, Value>& attributes = {}) {
    if (!engine_) boot(attributes);
    std::string error;
    ASSERT_TRUE(engine_->start(scene, {}, &error)) << error;
  }
  // Writes the slot as if an earlier session had saved these attributes over the defaults.
  void storeSave(const std::map<std::string, Value>& attributes) {
    GameAttributes store;
    for (const auto& [name, value] : attributes) store.set(name, value);
    SaveSlot slot(saveDir_, [](const std::string&) {});
    ASSERT_TRUE(slot.save("mySave", store));
  }
  // The value the save slot holds; null when there is no slot or no such value.
  Value saved(const std::string& name) {
    GameAttributes store;
    SaveSlot slot(saveDir_, [](const std::string&) {});
    if (!slot.load("mySave", store)) return {};
    return store.get(name);
  }
  bool hasSave() { return std::filesystem::exists(saveDir_) && !std::filesystem::is_empty(saveDir_); }

  Engine& engine() { return *engine_; }
  void wait(int ms) { engine_->step(ms / 10); }
  int scene() { return engine_->currentSceneId(); }
  Value attribute(const std::string& name) { return engine_->gameAttributes().get(name); }
  Script* sceneScript() { return engine_->sceneScripts().empty() ? nullptr : engine_->sceneScripts().front().get(); }
  Value field(const std::string& name) { return sceneScript()->findAttribute(name)->toValue(); }
  ActorRef fieldActor(const std::string& name) { return field(name).actor(); }
  const std::vector<std::string>& urls() { return headless_.system.urls; }
  bool traced(const std::string& line) { return engine_->log().contains(line); }

  // Mouse down over the point for one step, then up.
  void click(double x, double y) {
    device(DeviceEvent::Type::MouseDown, x, y);
    engine_->step(1);
    device(DeviceEvent::Type::MouseUp, x, y);
    engine_->step(1);
  }
  void click(const ActorRef& a) {
    ASSERT_TRUE(a) << "no such button";
    click(a->getX() + a->getWidth() / 2, a->getY() + a->getHeight() / 2);
  }
  void drag(double x0, double y0, double x1, double y1) {
    device(DeviceEvent::Type::MouseDown, x0, y0);
    engine_->step(1);
    device(DeviceEvent::Type::MouseMove, x1, y1);
    device(DeviceEvent::Type::MouseUp, x1, y1);
    engine_->step(1);
  }
  void pad(const std::string& input) {
    DeviceEvent e;
    e.type = DeviceEvent::Type::PadDown;
    e.pad = input;
    engine_->queueDeviceEvent(e);
    engine_->step(1);
    e.type = DeviceEvent::Type::PadUp;
    engine_->queueDeviceEvent(e);
    engine_->step(1);
  }
  void keyDown(int code) { keyEvent(DeviceEvent::Type::KeyDown, code); }
  void keyUp(int code) { keyEvent(DeviceEvent::Type::KeyUp, code); }
  void type(int code) {
    keyDown(code);
    keyUp(code);
  }

  // The texts the drawing handlers drew in the last frame.
  std::vector<Caption> captions() {
    engine_->draw();
    std::vector<Caption> out;
    for (const DrawCommand& c : engine_->lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Text) out.push_back({c.text, c.x, c.y, c.fontId});
    return out;
  }
  std::vector<std::string> captionTexts() {
    std::vector<std::string> out;
    for (const Caption& c : captions()) out.push_back(c.text);
    return out;
  }

 private:
  void freshSaveDir() {
    saveDir_ = std::filesystem::temp_directory_path() /
               ("dx-menu-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
    std::filesystem::remove_all(saveDir_);
  }
  void device(DeviceEvent::Type type, double x, double y) {
    DeviceEvent e;
    e.type = type;
    e.x = x, e.y = y;
    engine_->queueDeviceEvent(e);
  }
  void keyEvent(DeviceEvent::Type t, int code) {
    DeviceEvent e;
    e.type = t;
    e.keyCode = code;
    e.charCode = code;
    engine_->queueDeviceEvent(e);
    engine_->step(1);
  }

  ClassRegistry registry_;
  HeadlessBackend headless_;
  std::unique_ptr<Engine> engine_;
  std::filesystem::path saveDir_;
  static inline int counter_ = 0;
};

}  // namespace dx::testing
