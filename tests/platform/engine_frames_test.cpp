// Frames no one reads: the drawing handlers still run every frame (menus lay out and place
// their buttons there), but no draw command is built and the renderer is handed nothing.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/script/graphics.h"
#include "support/probe_scripts.h"
#include "support/scene_harness.h"

namespace dx::testing {
namespace {

class EngineFrames : public SceneTest {
 protected:
  void SetUp() override {
    ProbeHooks::reset();
    registerProbes(registry);
    addType(5);
    for (int id : {1, 2}) {
      SceneData& d = addScene(id, id == 1 ? "One" : "Two");
      d.scripts = {scriptUse("SceneProbe", "Probe")};
      place(d, 1, 5, 10, 10);
    }
    // Each scene's handler counts its runs and writes a text; "One" leaves for "Two" at step
    // 5 with a crossfade, which keeps "One"'s last picture.
    ProbeHooks::onInit = [this](Script& s) {
      const std::string name = s.getCurrentSceneName();
      s.addWhenDrawingListener([this, name](Graphics& g, double, double) {
        ++drawn[name];
        g.drawString("IN " + name, 10, 10);
      });
      if (name == "One")
        s.addWhenUpdatedListener({}, [this, &s](double, List) {
          if (engine().stepCount() == 5) s.switchScene(Value(2), {}, Transition::crossfade(0.2));
        });
    };
  }
  std::vector<std::string> lastTexts() {
    std::vector<std::string> out;
    for (const DrawCommand& c : engine().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Text) out.push_back(c.text);
    return out;
  }
  std::map<std::string, int> drawn;  // drawing handler runs by scene
};

TEST_F(EngineFrames, UnreadFramesRunTheHandlersButBuildAndPresentNothing) {
  start(1);
  step(2);
  EXPECT_EQ(headless.renderer.frames(), 2) << "frames are read unless told otherwise";
  EXPECT_EQ(lastTexts(), std::vector<std::string>{"IN One"});

  engine().setFramesRead(false);
  step(1);
  EXPECT_EQ(drawn["One"], 3) << "the handler ran for the unread frame";
  EXPECT_EQ(headless.renderer.frames(), 2) << "the renderer was handed nothing";
  EXPECT_TRUE(engine().lastFrame().commands.empty()) << "no stale frame stands for the unread one";

  engine().setFramesRead(true);
  step(1);
  EXPECT_EQ(headless.renderer.frames(), 3);
  EXPECT_EQ(lastTexts(), std::vector<std::string>{"IN One"});
}

TEST_F(EngineFrames, ACrossfadeRunsTheOldScenesHandlersForItsLastPictureReadOrNot) {
  struct Case {
    const char* what;
    bool read;
    long presented;  // frames handed to the renderer over the 6 steps
  };
  for (const Case& c : {Case{"unread", false, 0}, Case{"read", true, 7}}) {
    SCOPED_TRACE(c.what);
    drawn.clear();
    makeEngine();
    start(1);
    const long before = headless.renderer.frames();
    engine().setFramesRead(c.read);
    step(6);
    ASSERT_EQ(engine().currentSceneName(), "Two");
    // Steps 1 to 4 draw "One"; step 5 keeps "One"'s picture and draws "Two"; 6 "Two".
    EXPECT_EQ(drawn["One"], 5);
    EXPECT_EQ(drawn["Two"], 2);
    EXPECT_EQ(headless.renderer.frames() - before, c.presented);
    EXPECT_EQ(headless.renderer.crossfadeImage() != nullptr, c.read);
  }
}

}  // namespace
}  // namespace dx::testing
