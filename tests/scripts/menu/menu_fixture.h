// The menu screens on the scene harness, with the game's own content: clicks on actors,
// pad presses, typed keys, the captions drawn, and what the save slot holds.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/device_event.h"
#include "platform/save/game_attributes.h"
#include "platform/save/save_slot.h"
#include "platform/script/actor.h"
#include "support/packs/menu_pack.h"
#include "support/scene_harness.h"

namespace dx::testing {

struct Caption {
  std::string text;
  double x, y;
  int font;
};

class MenuFixture : public ::testing::Test {
 protected:
  // Starts over with a fresh harness and save folder (for one case of a table).
  void restart() { harness_.reset(); }

  // Enters the scene at once, without a fade, with these game attributes set over the
  // content's defaults.
  void enter(int scene, const std::map<std::string, Value>& attributes = {}) {
    SceneHarness& h = harness();
    h.makeEngine();
    for (const auto& [name, value] : attributes) h.setGame(name, value);
    h.start(scene);
  }
  // Writes the slot as if an earlier session had saved these attributes.
  void storeSave(const std::map<std::string, Value>& attributes) {
    GameAttributes store;
    for (const auto& [name, value] : attributes) store.set(name, value);
    ASSERT_TRUE(slot().save("mySave", store));
  }
  // The value the save slot holds; null when there is no slot or no such value.
  Value saved(const std::string& name) {
    GameAttributes store;
    if (!slot().load("mySave", store)) return {};
    return store.get(name);
  }
  bool hasSave() {
    std::filesystem::path dir = harness().saveDir();
    return std::filesystem::exists(dir) && !std::filesystem::is_empty(dir);
  }
  std::filesystem::path saveDirPath() { return harness().saveDir(); }

  Engine& engine() { return harness().engine(); }
  void wait(int ms) { engine().step(ms / 10); }
  int scene() { return engine().currentSceneId(); }
  Value attribute(const std::string& name) { return harness().game(name); }
  Script* sceneScript() { return engine().sceneScripts().empty() ? nullptr : engine().sceneScripts().front().get(); }
  Value field(const std::string& name) { return sceneScript()->findAttribute(name)->toValue(); }
  ActorRef fieldActor(const std::string& name) { return field(name).actor(); }
  const std::vector<std::string>& urls() { return harness().headless.system.urls; }
  bool traced(const std::string& line) { return harness().traced(line); }

  // Mouse down over the point for one step, then up.
  void click(double x, double y) {
    harness().mouse(x, y, true);
    engine().step(1);
    harness().mouse(x, y, false);
    engine().step(1);
  }
  void click(const ActorRef& a) {
    ASSERT_TRUE(a) << "no such button";
    click(a->getX() + a->getWidth() / 2, a->getY() + a->getHeight() / 2);
  }
  void drag(double x0, double y0, double x1, double y1) {
    harness().mouse(x0, y0, true);
    engine().step(1);
    harness().movePointer(x1, y1);
    harness().mouse(x1, y1, false);
    engine().step(1);
  }
  void pad(const std::string& input) {
    harness().pad(input, true);
    engine().step(1);
    harness().pad(input, false);
    engine().step(1);
  }
  void keyDown(int code) {
    harness().key(code, true);
    engine().step(1);
  }
  void keyUp(int code) {
    harness().key(code, false);
    engine().step(1);
  }
  void type(int code) {
    keyDown(code);
    keyUp(code);
  }

  // The texts the drawing handlers drew, in a frame drawn now.
  std::vector<Caption> captions() {
    harness().draw();
    std::vector<Caption> out;
    for (const DrawnText& t : harness().texts()) out.push_back({t.text, t.x, t.y, t.font});
    return out;
  }
  std::vector<std::string> captionTexts() {
    std::vector<std::string> out;
    for (const Caption& c : captions()) out.push_back(c.text);
    return out;
  }

 private:
  SceneHarness& harness() {
    if (!harness_) {
      harness_ = std::make_unique<SceneHarness>();
      addGameContent(*harness_);
    }
    return *harness_;
  }
  SaveSlot slot() {
    return SaveSlot(harness().saveDir(), [](const std::string&) {});
  }

  std::unique_ptr<SceneHarness> harness_;
};

}  // namespace dx::testing
