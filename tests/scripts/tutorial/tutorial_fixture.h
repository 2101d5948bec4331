// The tutorial on the scene harness, with the game's own content for scene 150 (its HUD
// included, which holds the magazine count the prompts follow).
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/input/device_event.h"
#include "platform/script/actor.h"
#include "platform/script/region.h"
#include "support/packs/menu_pack.h"
#include "support/scene_harness.h"

namespace dx::testing {

class TutorialFixture : public ::testing::Test {
 protected:
  static constexpr int kTutorial = 150, kStory = 128, kResult = 148;
  static constexpr int kTextBoxType = 1103, kButtonType = 1097;
  // Placed ids and regions of the tutorial's content.
  static constexpr int kWater = 1, kLadder = 2, kBarrier = 3, kGrenadeBox = 4, kCage = 7, kHostage = 8, kZombie = 9,
                       kHm249 = 12;
  // The step up before the barrier, one tile high.
  static constexpr double kBarrierStep = 16;
  static constexpr int kHm249Region = 20;
  // Where the content puts the hero back at checkpoint 2: just past the HM249's region.
  static constexpr double kCheckpoint2X = 230 * 16;

  // Enters the scene with these game attributes set over the content's defaults.
  void enter(const std::map<std::string, Value>& attributes = {}, int sceneId = kTutorial) {
    h_ = std::make_unique<SceneHarness>();
    addGameContent(*h_);
    for (int id : {kTutorial, kStory})
      h_->scene(id).scripts.push_back(scriptUse("TestEventRecorder", "Event Recorder"));
    h_->makeEngine();
    for (const auto& [name, value] : attributes) h_->setGame(name, value);
    h_->start(sceneId);
  }

  SceneHarness& h() { return *h_; }
  Engine& engine() { return h_->engine(); }
  void wait(int ms) { engine().step(ms / 10); }
  Value game(const std::string& name) { return h_->game(name); }
  Script& behaviour(const std::string& name) { return h_->behaviour(name); }
  Value field(const std::string& behaviourName, const std::string& name) {
    return behaviour(behaviourName).findAttribute(name)->toValue();
  }
  void shout(const std::string& event) { engine().shoutToScene(event, {}); }
  // The magazine filled, as the gun tells the HUD and the prompts after a reload.
  void reload(double rounds = 3) {
    shout("_customEvent_UpdateLoad");
    behaviour("HUD Render").findAttribute("_Load")->assign(engine(), rounds);
    wait(150);
  }

  // The live hero, of either checkpoint's type.
  ActorRef hero() {
    for (int type : {1181, 1193}) {
      auto heroes = h_->actorsOfType(type);
      if (!heroes.empty()) return heroes.back();
    }
    return {};
  }
  // Puts the hero on the floor inside the region.
  void heroInto(int regionId) {
    RegionRef r = engine().getRegion(regionId);
    ASSERT_TRUE(r) << "no region " << regionId;
    hero()->setXY(r->getX() + 4, r->getY() + r->getHeight() - hero()->getHeight() - 1, true);
    engine().step(2);
  }
  int live(int type) { return static_cast<int>(h_->actorsOfType(type).size()); }
  // Holds down (or lets go of) the key the scene now binds to the control: the tutorial's own
  // bindings replace the harness's.
  void hold(const std::string& control, bool down = true) {
    const List keys = engine().input().codes(control);
    ASSERT_TRUE(keys && !keys->empty()) << "nothing bound to " << control;
    h_->key(static_cast<int>(keys->front().number()), down);
  }
  void letGo(const std::string& control) { hold(control, false); }
  // Steps on until the scene has restarted (a switch into the tutorial again) and shown its
  // first frames.
  void untilRestarted(int most = 400) {
    const size_t before = h_->switches().size();
    for (int i = 0; i < most && h_->switches().size() == before; ++i) engine().step(1);
    ASSERT_GT(h_->switches().size(), before) << "no restart";
    EXPECT_EQ(h_->switches().back().to, kTutorial);
  }

  void click(double x, double y) {
    h_->mouse(x, y, true);
    engine().step(1);
    h_->mouse(x, y, false);
    engine().step(1);
  }
  void click(const ActorRef& a) { click(a->getScreenX() + a->getWidth() / 2, a->getScreenY() + a->getHeight() / 2); }
  void pad(const std::string& input) {
    h_->pad(input, true);
    engine().step(1);
    h_->pad(input, false);
    engine().step(1);
  }

  // The texts drawn in a frame drawn now.
  std::vector<DrawnText> drawn() {
    h_->draw();
    return h_->texts();
  }
  std::vector<std::string> lines() {
    std::vector<std::string> out;
    for (const DrawnText& t : drawn()) out.push_back(t.text);
    return out;
  }
  bool shows(const std::string& text) {
    auto l = lines();
    return std::find(l.begin(), l.end(), text) != l.end();
  }
  // The y at which the text was drawn; -1 when it was not.
  double yOf(const std::string& text) {
    for (const DrawnText& t : drawn())
      if (t.text == text) return t.y;
    return -1;
  }

 private:
  std::unique_ptr<SceneHarness> h_;
};

}  // namespace dx::testing
