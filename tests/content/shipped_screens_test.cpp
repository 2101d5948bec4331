// The screens between missions as the game ships them, on the real content: every screen a
// pad drives brings the pad into use at its first button, so a pad alone starts a new game
// from the title; and a won mission's way back to the hub meets the vote prompt until the
// player answers VOTE, whose scene leads back by click or pad.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "config/my_assets.h"
#include "config/scene_table.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "platform/script/class_registry.h"
#include "platform/script/script.h"
#include "scripts/register_scripts.h"
#include "support/shipped_content.h"

namespace dx {
namespace {

namespace fs = std::filesystem;

constexpr int kPostScene = 75, kTitle = 76, kNameEntry = 77, kRewards = 120, kHub = 121, kPrefs = 122;
constexpr int kPreOps = 124, kStory = 128, kVictory = 133, kPostTutorial = 148;
constexpr int kVotePrompt = 153, kVote = 154, kReviews = 156, kSwitcher = 157;

// The game on its shipped content, headless, saving into a folder of its own.
class ShippedGame {
 public:
  ShippedGame() {
    static int made = 0;
    saveDir_ = fs::temp_directory_path() / ("dx-shipped-" + std::to_string(::getpid()) + "-" + std::to_string(++made));
    fs::remove_all(saveDir_);
    registerGameScripts(registry_);
    EngineConfig config = testing::shippedContent(saveDir_);
    engine_ = std::make_unique<Engine>(registry_, headless_.backend(), config);
    // The keyboard and the controls as the start-up makes them.
    engine_->input().enable();
    engine_->input().defineInternalControls();
    MyAssets controls(engine_->input());
    testing::installSceneTable(*engine_);
    std::string error;
    loaded_ = engine_->loadContent(&error);
    EXPECT_TRUE(loaded_) << error;
  }
  ~ShippedGame() {
    engine_.reset();
    fs::remove_all(saveDir_);
  }

  void set(const std::string& name, const Value& v) { engine_->gameAttributes().set(name, v); }
  Value game(const std::string& name) { return engine_->gameAttributes().get(name); }
  bool start(int sceneId) {
    std::string error;
    const bool started = loaded_ && engine_->start(sceneId, Transition{}, &error);
    EXPECT_TRUE(started) << error;
    return started;
  }
  void run(int steps) { engine_->step(steps); }
  int scene() const { return engine_->currentSceneId(); }
  // Runs until the scene is entered, at most `steps`; true when it was.
  bool runUntil(int sceneId, int steps) {
    for (int i = 0; i < steps && scene() != sceneId; ++i) engine_->step();
    return scene() == sceneId;
  }
  void pad(const std::string& button) {
    send(DeviceEvent::Type::PadDown, button);
    send(DeviceEvent::Type::PadUp, button);
  }
  void click(double x, double y) {
    for (auto type : {DeviceEvent::Type::MouseDown, DeviceEvent::Type::MouseUp}) {
      DeviceEvent e;
      e.type = type;
      e.x = x;
      e.y = y;
      engine_->queueDeviceEvent(e);
      engine_->step();
    }
  }
  Value attributeOf(const std::string& behaviour, const std::string& name) {
    return engine_->getValueForScene(behaviour, name);
  }
  Engine& engine() { return *engine_; }
  // Draws a frame; its texts by what they say.
  std::map<std::string, DrawCommand> drawnTexts() {
    engine_->draw();
    std::map<std::string, DrawCommand> out;
    for (const DrawCommand& c : headless_.renderer.last().commands)
      if (c.kind == DrawCommand::Kind::Text) out[c.text] = c;
    return out;
  }

 private:
  void send(DeviceEvent::Type type, const std::string& button) {
    DeviceEvent e;
    e.type = type;
    e.pad = button;
    engine_->queueDeviceEvent(e);
    engine_->step();
  }

  fs::path saveDir_;
  ClassRegistry registry_;
  HeadlessBackend headless_;
  std::unique_ptr<Engine> engine_;
  bool loaded_ = false;
};

TEST(ShippedScreens, EveryScreenAPadDrivesBringsThePadIntoUseAtItsFirstButton) {
  const int screens[] = {kTitle, kNameEntry, kPostScene, kRewards, kHub,          kPrefs,      kStory, 129,
                         130,    131,        132,        kVictory, kPostTutorial, kVotePrompt, kVote,  kReviews};
  for (int id : screens) {
    SCOPED_TRACE(id);
    ShippedGame g;
    g.set("Gamepad", false);
    if (!g.start(id)) continue;
    g.run(5);
    EXPECT_NE(g.engine().sceneBehavior("Gamepad Sensor"), nullptr);
    // A button no screen acts on: only the sensor hears it.
    g.pad("0, 6");
    EXPECT_EQ(g.game("Gamepad"), Value(true)) << "the pad is in use";
  }
}

TEST(ShippedScreens, APadAloneStartsANewGameFromTheTitleOnAFirstStart) {
  ShippedGame g;
  ASSERT_TRUE(g.start(kTitle));
  g.run(60);
  g.pad("0, 7");  // the first button only brings the pad into use
  EXPECT_EQ(g.scene(), kTitle);
  g.run(12);
  EXPECT_TRUE(isTrue(g.attributeOf("SceneEvents_76", "_Gamepad"))) << "pad navigation is on";
  g.pad("0, 7");  // NEW GAME, the focused button
  EXPECT_TRUE(g.runUntil(kStory, 100));
  EXPECT_EQ(g.game("SceneName"), Value("Tutorial"));
}

TEST(ShippedScreens, AfterEveryWonMissionTheVotePromptComesUntilThePlayerAnswersVote) {
  ShippedGame g;
  EXPECT_EQ(g.game("CanVote"), Value(true)) << "the prompt is due from the first start";
  // The rewards' way on (the referrer, the next mission, the routing scene) to the prompt,
  // and a click on one of its answers once they are placed, 200 ms after entry.
  auto wonMissionAnswered = [&g](const char* next, double answerX) {
    g.set("CentralStationReferrer", "UNLOCK");
    g.set("SceneName", next);
    if (g.engine().hasScene()) {
      ASSERT_TRUE(g.runUntil(kHub, 200)) << "the last way back ended on the hub";
      g.run(60);  // past its fade-in, during which a switch is ignored
      g.engine().switchScene(Value(kSwitcher), Transition{}, Transition{});
    } else {
      g.start(kSwitcher);
    }
    if (answerX < 0) return;
    ASSERT_TRUE(g.runUntil(kVotePrompt, 30));
    g.run(30);
    g.click(answerX, 262);
  };
  const double kNotNow = 120, kVoteAnswer = 360, kNone = -1;

  // NOT NOW keeps it due.
  wonMissionAnswered("02", kNotNow);
  ASSERT_TRUE(g.runUntil(kPreOps, 100));
  EXPECT_EQ(g.game("CanVote"), Value(true));

  // The next one brings it again; VOTE opens the page a second later, and on "Vote" the pad's
  // start button leads back to the hub.
  wonMissionAnswered("03", kVoteAnswer);
  ASSERT_TRUE(g.runUntil(kVote, 150));
  EXPECT_EQ(g.game("CanVote"), Value(false));
  EXPECT_TRUE(g.engine().log().contains("Open URL: https://steamcommunity.com/"));
  g.run(30);
  g.pad("0, 7");
  EXPECT_TRUE(g.runUntil(kPreOps, 100));

  // Answered: the way back goes straight to the hub.
  wonMissionAnswered("04", kNone);
  ASSERT_TRUE(g.runUntil(kPreOps, 100));
  for (const auto& s : g.engine().switches()) EXPECT_NE(s.to, kReviews);
}

// The title card closes the story: its texts stand in full white on the light card, while the
// skip button's label, drawn after them in every frame, stays dim until the pointer is over it.
TEST(ShippedScreens, TheStorysTitleCardDrawsItsTextsWholeBesideTheDimSkipLabel) {
  ShippedGame g;
  if (!g.start(kStory)) return;
  g.run(4000);  // 40 s: both texts are up
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    auto texts = g.drawnTexts();
    for (const char* line : {"TUTORIAL", "Learn to play DURVANTEX"}) {
      ASSERT_TRUE(texts.count(line)) << line;
      EXPECT_EQ(texts[line].color, 0xFFFFFFu) << line;
      EXPECT_DOUBLE_EQ(texts[line].alpha, 1) << line;
    }
    ASSERT_TRUE(texts.count("SKIP"));
    EXPECT_DOUBLE_EQ(texts["SKIP"].alpha, 0.2);
    g.run(1);
  }
}

}  // namespace
}  // namespace dx
