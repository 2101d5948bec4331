// The real content with every script class: each scene of the table is entered the way the
// game enters it and runs for a few seconds. Any line of the trace that says the content and
// the scripts disagree fails the scene: a class no area registers, a value for an attribute
// or a behaviour that does not exist, a scene that cannot be read, a script that throws. Its
// last frame's texts must be drawn in the game's bitmap fonts, inside the stage's width, none
// over another, and a text drawn over a button must lie inside it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "config/scene_table.h"
#include "platform/backend/headless/headless_backend.h"
#include "platform/engine/engine.h"
#include "platform/script/class_registry.h"
#include "scripts/register_scripts.h"
#include "support/game_fonts.h"
#include "support/shipped_content.h"

namespace dx {

// Failures name the scene, not the bytes of its row.
void PrintTo(const SceneRow& row, std::ostream* os) { *os << row.id << " \"" << row.name << "\""; }

namespace {

namespace fs = std::filesystem;

constexpr int kSteps = 400;  // four seconds: past the fade-ins and the first timed switches

// The button types whose labels the screens draw over them: the menu buttons, the hub's tabs,
// the store's items, the mission list, the controls toggle, the touch controls and the way out
// of the prompts.
constexpr int kButtonTypes[] = {1097, 1101, 1106, 1215, 955, 1233, 1231, 1540};

struct Box {
  double x0, y0, x1, y1;
  bool overlaps(const Box& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
  bool inside(const Box& o) const { return x0 >= o.x0 && x1 <= o.x1 && y0 >= o.y0 && y1 <= o.y1; }
};

// A text's box: its measured width, and from its top to its baseline (capitals and digits,
// the labels' letters; descenders may hang below).
Box textBox(const DrawCommand& c) {
  double base = c.bitmapFont ? c.bitmapFont->base() / c.sheetScale : c.pointSize;
  return {c.x, c.y, c.x + c.w, c.y + base};
}

Box actorBox(const DrawCommand& c) {
  return {std::min(c.x, c.x + c.w), std::min(c.y, c.y + c.h), std::max(c.x, c.x + c.w), std::max(c.y, c.y + c.h)};
}

std::string describe(const DrawCommand& c) {
  return "\"" + c.text + "\" at (" + std::to_string(int(c.x)) + ", " + std::to_string(int(c.y)) + ")";
}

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
    registerGameScripts(registry_);
    EngineConfig config = testing::shippedContent(saveDir_);
    engine_ = std::make_unique<Engine>(registry_, headless_.backend(), config);
    testing::installSceneTable(*engine_);
  }
  void TearDown() override {
    engine_.reset();
    fs::remove_all(saveDir_);
  }

  // Enters the scene the way the game does, runs it past its fade-ins and draws a frame.
  void settle() {
    std::string error;
    ASSERT_TRUE(engine_->loadContent(&error)) << error;
    ASSERT_EQ(testing::installGameFonts(*engine_), static_cast<int>(engine_->resources().fonts.size()));
    ASSERT_TRUE(engine_->start(GetParam().id, Transition::fadeIn(0.5), &error)) << error;
    engine_->step(kSteps);
    engine_->draw();
  }
  const std::vector<DrawCommand>& frame() const { return headless_.renderer.last().commands; }
  // The frame's visible texts, or its visible buttons.
  std::vector<const DrawCommand*> texts() const {
    std::vector<const DrawCommand*> out;
    for (const DrawCommand& c : frame())
      if (c.kind == DrawCommand::Kind::Text && !c.text.empty() && c.alpha > 0) out.push_back(&c);
    return out;
  }
  std::vector<const DrawCommand*> buttons() const {
    std::vector<const DrawCommand*> out;
    for (const DrawCommand& c : frame())
      if (c.kind == DrawCommand::Kind::Actor && c.alpha > 0 &&
          std::find(std::begin(kButtonTypes), std::end(kButtonTypes), c.typeId) != std::end(kButtonTypes))
        out.push_back(&c);
    return out;
  }

  fs::path saveDir_;
  ClassRegistry registry_;
  HeadlessBackend headless_;
  std::unique_ptr<Engine> engine_;
};

TEST_P(EverySceneTest, EntersAndRunsWithoutAContentOrScriptFault) {
  ASSERT_NO_FATAL_FAILURE(settle());
  EXPECT_EQ(faults(engine_->log()), std::vector<std::string>{});
  for (const DrawCommand& c : frame()) {
    if (c.kind != DrawCommand::Kind::Text) continue;
    SCOPED_TRACE("\"" + c.text + "\" in font " + std::to_string(c.fontId));
    EXPECT_TRUE(c.bitmapFont) << "a font the start-up does not preload";
    EXPECT_GE(c.x, 0) << "starts left of the stage";
    EXPECT_LE(c.x + c.w, 480) << "ends right of the stage";
  }
}

TEST_P(EverySceneTest, NoTwoTextsOfItsFrameOverlap) {
  ASSERT_NO_FATAL_FAILURE(settle());
  const auto all = texts();
  for (size_t i = 0; i < all.size(); ++i)
    for (size_t j = i + 1; j < all.size(); ++j)
      EXPECT_FALSE(textBox(*all[i]).overlaps(textBox(*all[j])))
          << describe(*all[i]) << " overlaps " << describe(*all[j]);
}

TEST_P(EverySceneTest, ATextOverAButtonLiesInsideIt) {
  ASSERT_NO_FATAL_FAILURE(settle());
  for (const DrawCommand* text : texts())
    for (const DrawCommand* button : buttons()) {
      Box t = textBox(*text), b = actorBox(*button);
      EXPECT_TRUE(!t.overlaps(b) || t.inside(b))
          << describe(*text) << " crosses the edge of button type " << button->typeId << " look \"" << button->animation
          << "\" at (" << b.x0 << ", " << b.y0 << ")-(" << b.x1 << ", " << b.y1 << ")";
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
