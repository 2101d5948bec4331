// What a dim or tinted drawing leaves behind, in every frame of whole runs on the shipped game:
// the story's skip label is drawn at a fifth of its strength, the beast's health bar in a
// see-through cyan, the loading bar in red; the screens after them, and the texts beside them,
// are drawn in their own colours at full strength.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "support/shipped_run.h"

namespace dx::testing {
namespace {

constexpr int kStory = 128, kTutorial = 150, kMission31 = 147, kLoading = 140, kHub = 124;
constexpr uint32_t kWhite = 0xFFFFFF, kBeastCyan = 0x00CCCC, kBarRed = 0xFF0000;

// Every text and rectangle of the frames looked at that does not meet the rule, a few at most.
class FrameWatch {
 public:
  FrameWatch(ShippedRun& run, std::function<bool(const DrawCommand&)> rule) : run_(run), rule_(std::move(rule)) {
    run_.tap.onFrame = [this](const Frame& f) {
      if (!watching || f.captureForCrossfade) return;
      ++frames;
      for (const DrawCommand& c : f.commands)
        if ((c.kind == DrawCommand::Kind::Text || c.kind == DrawCommand::Kind::Rect) && !rule_(c) && broken.size() < 5)
          broken.push_back(describe(c));
    };
  }
  ~FrameWatch() { run_.tap.onFrame = nullptr; }
  bool watching = false;
  long frames = 0;
  std::vector<std::string> broken;

 private:
  std::string describe(const DrawCommand& c) const {
    char colour[8];
    std::snprintf(colour, sizeof colour, "%06X", static_cast<unsigned>(c.color));
    return "step " + std::to_string(run_.engine().stepCount()) + ": " +
           (c.kind == DrawCommand::Kind::Text ? "\"" + c.text + "\"" : std::string("a rectangle")) + " in #" + colour +
           " at alpha " + std::to_string(c.alpha);
  }
  ShippedRun& run_;
  std::function<bool(const DrawCommand&)> rule_;
};

void padStart(ShippedRun& run) {
  for (auto type : {DeviceEvent::Type::PadDown, DeviceEvent::Type::PadUp}) {
    DeviceEvent e;
    e.type = type;
    e.pad = "0, 7";
    run.engine().queueDeviceEvent(e);
    run.step();
  }
}

bool runUntilScene(ShippedRun& run, int scene, long most) {
  for (long i = 0; i < most && run.engine().currentSceneId() != scene; ++i) run.step();
  return run.engine().currentSceneId() == scene;
}

bool fullWhiteText(const DrawCommand& c) {
  return c.kind != DrawCommand::Kind::Text || (c.alpha == 1 && c.color == kWhite);
}

// The tutorial after the story, skipped early or watched to its end: the question and
// everything else in it at full strength, as when the tutorial is entered straight away.
TEST(DrawingStateFrames, TheTutorialAfterTheStoryIsDrawnAtFullStrength) {
  struct Case {
    const char* what;
    bool skip;
  };
  for (const Case& c : {Case{"skipped", true}, Case{"watched", false}}) {
    SCOPED_TRACE(c.what);
    ShippedRun run("Story");
    ASSERT_EQ(run.engine().currentSceneId(), kStory);
    if (c.skip) {
      run.step(100);
      padStart(run);
    }
    ASSERT_TRUE(runUntilScene(run, kTutorial, 8000)) << "the story leads into the tutorial";
    FrameWatch watch(run, fullWhiteText);
    watch.watching = true;
    run.step(400);  // the question is up from 2.1 s
    EXPECT_EQ(watch.frames, 400);
    EXPECT_EQ(watch.broken, std::vector<std::string>{});
  }
}

// Mission "31" draws the beast's bar after the HUD has been drawn once: the counters of the next
// frames stay white, as they are in mission "01".
TEST(DrawingStateFrames, TheBeastsSeeThroughBarTintsNoCounter) {
  for (const char* mission : {"31", "01"}) {
    SCOPED_TRACE(mission);
    ShippedRun run(mission);
    long bars = 0;
    FrameWatch watch(run, [&](const DrawCommand& c) {
      if (c.kind == DrawCommand::Kind::Rect && c.filled && c.color == kBeastCyan) {
        ++bars;
        return c.alpha == 0.5;
      }
      return fullWhiteText(c);
    });
    watch.watching = true;
    run.step(300);
    EXPECT_EQ(watch.broken, std::vector<std::string>{});
    if (std::string(mission) == "31") {
      EXPECT_GT(bars, 0) << "the beast's bar was drawn";
    }
  }
}

// A "Loading" whose "SceneName" names no mission goes back to the hub: the hub is drawn in its
// own colours, none of them the loading bar's red.
TEST(DrawingStateFrames, TheHubAfterALoadingThatLeadsNowhereIsNotRed) {
  ShippedRun run("Loading", {{"SceneName", Value(std::string())}});
  ASSERT_EQ(run.engine().currentSceneId(), kLoading);
  ASSERT_TRUE(runUntilScene(run, kHub, 2000));
  FrameWatch watch(run, [](const DrawCommand& c) { return c.color != kBarRed && c.outline != kBarRed; });
  watch.watching = true;
  run.step(200);
  EXPECT_EQ(watch.frames, 200);
  EXPECT_EQ(watch.broken, std::vector<std::string>{});
}

}  // namespace
}  // namespace dx::testing
