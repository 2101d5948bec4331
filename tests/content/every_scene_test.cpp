// The real content with every script class: each scene of the table is entered the way the
// game enters it and runs for a few seconds. Any line of the trace that says the content and
// the scripts disagree fails the scene: a class no area registers, a value for an attribute
// or a behaviour that does not exist, a scene that cannot be read, a script that throws. Its
// last frame's texts must be drawn in the game's bitmap fonts, inside the stage's width.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

#include "config/scene_table.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "platform/script/class_registry.h"
#include "scripts/register_scripts.h"
#include "support/game_fonts.h"

namespace dx {

// Failures name the scene, not the bytes of its row.
void PrintTo(const SceneRow& row, std::ostream* os) { *os << row.id << " \"" << row.name << "\""; }

namespace {

namespace fs = std::filesystem;

constexpr int kSteps = 400;  // four seconds: past the fade-ins and the first timed switches

// The trace lines that mean a fault in the content or a script.
constexpr const char* kFaults[] = {
    "Cannot create script class",     // a class no area registers
    "has no attribute",               // a value for an attribute the class does not declare
    "which its type does not carry",  // values for a behaviour the placed actor's type lacks
    "Error in ",                      // an attribute value of the wrong kind, a handler that threw
    "Cannot enter scene",             // a scene file that does not load
    "Cannot switch to scene",
    "No scene named",
    "No actor type",
    "does not exist for actor type",  // a look a script asks for that the type lacks
    "Behavior does not exist",
};

// Each distinct fault line once, in the order they first came.
std::vector<std::string> faults(const TraceLog& log) {
  std::vector<std::string> found;
  for (const std::string& line : log.lines())
    for (const char* fault : kFaults)
      if (line.find(fault) != std::string::npos) {
        if (std::find(found.begin(), found.end(), line) == found.end()) found.push_back(line);
        break;
      }
  return found;
}

class EverySceneTest : public ::testing::TestWithParam<SceneRow> {
 protected:
  void SetUp() override {
    saveDir_ = fs::temp_directory_path() /
               ("dx-every-scene-" + std::to_string(::getpid()) + "-" + std::to_string(GetParam().id));
    fs::remove_all(saveDir_);
  }
  void TearDown() override { fs::remove_all(saveDir_); }

  fs::path saveDir_;
};

TEST_P(EverySceneTest, EntersAndRunsWithoutAContentOrScriptFault) {
  const SceneRow& row = GetParam();
  ClassRegistry registry;
  registerGameScripts(registry);
  HeadlessBackend headless;
  EngineConfig config;
  config.dataDir = fs::path(DX_SOURCE_DIR) / "assets" / "data";
  config.assetDir = fs::path(DX_SOURCE_DIR) / "assets";
  config.saveDir = saveDir_;
  Engine engine(registry, headless.backend(), config);
  std::map<int, std::string> table;
  for (const SceneRow& r : sceneTable()) table[r.id] = r.name;
  engine.setSceneTable(table);

  std::string error;
  ASSERT_TRUE(engine.loadContent(&error)) << error;
  ASSERT_EQ(testing::installGameFonts(engine), static_cast<int>(engine.resources().fonts.size()));
  ASSERT_TRUE(engine.start(row.id, Transition::fadeIn(0.5), &error)) << error;
  engine.step(kSteps);

  EXPECT_EQ(faults(engine.log()), std::vector<std::string>{});
  engine.draw();
  for (const DrawCommand& c : headless.renderer.last().commands) {
    if (c.kind != DrawCommand::Kind::Text) continue;
    SCOPED_TRACE("\"" + c.text + "\" in font " + std::to_string(c.fontId));
    EXPECT_TRUE(c.bitmapFont) << "a font the start-up does not preload";
    EXPECT_GE(c.x, 0) << "starts left of the stage";
    EXPECT_LE(c.x + c.w, 480) << "ends right of the stage";
  }
}

std::string sceneTestName(const ::testing::TestParamInfo<SceneRow>& info) {
  std::string name = std::to_string(info.param.id) + "_";
  for (const char* c = info.param.name; *c; ++c) name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  return name;
}

INSTANTIATE_TEST_SUITE_P(RealContent, EverySceneTest, ::testing::ValuesIn(sceneTable()), sceneTestName);

}  // namespace
}  // namespace dx
