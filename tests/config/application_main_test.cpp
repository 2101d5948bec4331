/*
 * Runs the program's start-up against a fake display layer and checks what it asks for, in which
 * order, and how errors come out. Some tests enter through runProgram, which takes the System for
 * error boxes and returns an exit code; others call ApplicationMain::main, which needs only the
 * layer. The fake runs the ready callback inside create, so start-up has finished or thrown by the
 * time either call returns, and the recorded calls can be read at once.
 */
#include "config/application_main.h"

#include <gtest/gtest.h>

#include "fake_display_layer.h"
#include "platform/backend/backend.h"

namespace dx {
namespace {

// Keeps each error box as a title and text pair, so a test can tell that none was shown or read
// the words of the one that was.
class RecordingSystem : public System {
 public:
  std::vector<std::pair<std::string, std::string>> boxes;
  void openURL(const std::string&) override {}
  void showErrorBox(const std::string& title, const std::string& text) override { boxes.emplace_back(title, text); }
  int screenResolutionX() override { return 1920; }
  int screenResolutionY() override { return 1080; }
};

TEST(ApplicationMainTest, PackageAndWindowAreGivenInFull) {
  testing::FakeDisplayLayer layer;
  RecordingSystem system;
  EXPECT_EQ(runProgram(layer, system, {}), 0);
  EXPECT_EQ(layer.package.company, "Stencyl");
  EXPECT_EQ(layer.package.file, "DURVANTEX_474za");
  EXPECT_EQ(layer.package.version, "0.81.0");
  EXPECT_EQ(std::count(layer.package.packageName.begin(), layer.package.packageName.end(), '.'), 2);
  EXPECT_EQ(layer.window.width, 480);
  EXPECT_EQ(layer.window.height, 320);
  EXPECT_EQ(layer.window.frameRate, 65.0);
  EXPECT_EQ(layer.window.color, 0x000000u);
  // 152 is 128 + 16 + 8, so the next check holds only while kFullScreen shares none of those three
  // bits.
  EXPECT_EQ(layer.window.flags, 152);
  EXPECT_EQ(layer.window.flags & window_flags::kFullScreen, 0);
  EXPECT_EQ(layer.window.title, "DURVANTEX_474za");
  EXPECT_TRUE(layer.window.icon.empty());
  EXPECT_TRUE(system.boxes.empty());
}

TEST(ApplicationMainTest, WindowReadyPreparesTheStageThenCallsTheRootMain) {
  testing::FakeDisplayLayer layer;
  // The directory expected below is this path without its last part.
  layer.exePath = "/games/durvantex/bin/durvantex";
  ApplicationMain::main(layer);
  const std::vector<std::string> expected = {
      "setPackage",       "create",
      "align TopLeft",    "scaleMode NoScale",
      "createLoaderInfo", "setWorkingDirectory /games/durvantex/bin",
      "initializeAssets", "callRootStatic main",
  };
  EXPECT_EQ(layer.calls, expected);
  EXPECT_TRUE(layer.children.empty());
}

TEST(ApplicationMainTest, AFailedWorkingDirectoryChangeDoesNotStopStartUp) {
  testing::FakeDisplayLayer layer;
  // The fake records the change and then throws, so an exit code of 0 with the root main still
  // called last shows that the error was caught and start-up went on.
  layer.failWorkingDirectory = true;
  RecordingSystem system;
  EXPECT_EQ(runProgram(layer, system, {}), 0);
  ASSERT_FALSE(layer.calls.empty());
  EXPECT_EQ(layer.calls.back(), "callRootStatic main");
  EXPECT_TRUE(system.boxes.empty());
}

TEST(ApplicationMainTest, WithoutARootMainTheDocumentClassJoinsTheRoot) {
  testing::FakeDisplayLayer layer;
  layer.statics = {"init", "mainLoop"};
  ApplicationMain::main(layer);
  ASSERT_FALSE(layer.calls.empty());
  EXPECT_EQ(layer.calls.back(), "addChild");
  ASSERT_EQ(layer.children.size(), 1u);
  auto doc = std::dynamic_pointer_cast<DocumentClass>(layer.children[0]);
  ASSERT_TRUE(doc);
  // Addresses are compared because the fake is its own stage: the document must refer to that very
  // object, not to a copy.
  EXPECT_EQ(&doc->get_stage(), &layer.currentStage());
}

TEST(ApplicationMainTest, AnErrorThatEscapesStartUpShowsTheErrorBoxAndGivesMinusOne) {
  struct Case {
    const char* name;
    bool failRegistration;
    bool failWindow;
    const char* message;
  };
  const Case cases[] = {
      {"registration", true, false, "class table broken"},
      {"window", false, true, "no display device"},
  };
  for (const Case& c : cases) {
    testing::FakeDisplayLayer layer;
    layer.failCreate = c.failWindow;
    RecordingSystem system;
    int code = runProgram(layer, system, [&c] {
      // In the window case this callback does nothing and the fake's create throws instead.
      if (c.failRegistration) throw std::runtime_error("class table broken");
    });
    EXPECT_EQ(code, -1) << c.name;
    ASSERT_EQ(system.boxes.size(), 1u) << c.name;
    EXPECT_EQ(system.boxes[0].first, "Error");
    EXPECT_EQ(system.boxes[0].second, c.message);
    // A registration error stops before any window is asked for.
    bool windowAsked = std::find(layer.calls.begin(), layer.calls.end(), "create") != layer.calls.end();
    // The fake records create before it throws, so the call is listed in the window case even
    // though no window opened.
    EXPECT_EQ(windowAsked, c.failWindow) << c.name;
  }
}

}  // namespace
}  // namespace dx
