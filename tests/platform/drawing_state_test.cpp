// The drawing context between drawing handlers: the font a handler picks stays for the ones
// after it, frame after frame, until the scene ends; its colours, stroke, alpha and origin
// stay with its own drawing, so a dim label dims nothing else.
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

#include "platform/script/graphics.h"
#include "support/probe_scripts.h"
#include "support/scene_harness.h"

namespace dx::testing {
namespace {

constexpr int kTitleFont = 830;

class DrawingState : public SceneTest {
 protected:
  void SetUp() override {
    ProbeHooks::reset();
    registerProbes(registry);
    Font title;
    title.id = kTitleFont;
    title.face = FontLibrary::kMonoFace;
    title.pointSize = 10;
    resources.fonts[kTitleFont] = title;
    for (int id : {1, 2}) addScene(id, id == 1 ? "One" : "Two").scripts = {scriptUse("SceneProbe", "Probe")};
    // "One" registers a dim label that picks the title font, tints, thickens the stroke and
    // moves the origin, then one that fails halfway through its own dimming, then a plain
    // text and a plain frame that set nothing. "Two" draws a plain text only.
    ProbeHooks::onInit = [](Script& s) {
      if (s.getCurrentSceneName() == "Two") {
        s.addWhenDrawingListener([](Graphics& g, double, double) { g.drawString("TWO", 10, 10); });
        return;
      }
      s.addWhenDrawingListener([&s](Graphics& g, double, double) {
        g.setFont(s.getFont(kTitleFont));
        g.alpha = 0.2;
        g.fillColor = 0x00CCCC;
        g.strokeColor = 0x00CCCC;
        g.strokeSize = 4;
        g.translate(0, 40);
        g.drawString("DIM", 10, 10);
      });
      s.addWhenDrawingListener([](Graphics& g, double, double) {
        g.alpha = 0.5;
        g.fillColor = 0xFF0000;
        g.translate(7, 7);
        throw std::runtime_error("the bar's actor is gone");
      });
      s.addWhenDrawingListener([](Graphics& g, double, double) {
        g.drawString("PLAIN", 10, 10);
        g.drawRect(0, 0, 5, 5);
      });
    };
  }
  std::map<std::string, DrawCommand> lastTexts() {
    std::map<std::string, DrawCommand> out;
    for (const DrawCommand& c : engine().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Text) out[c.text] = c;
    return out;
  }
  const DrawCommand* lastRect() {
    for (const DrawCommand& c : engine().lastFrame().commands)
      if (c.kind == DrawCommand::Kind::Rect) return &c;
    return nullptr;
  }
};

TEST_F(DrawingState, AHandlerThatSetsNothingDrawsInTheFontBeforeItWithTheDefaultPen) {
  start(1);
  for (int frame = 0; frame < 3; ++frame) {
    SCOPED_TRACE(frame);
    step(1);
    auto texts = lastTexts();
    ASSERT_TRUE(texts.count("DIM") && texts.count("PLAIN"));
    EXPECT_DOUBLE_EQ(texts["DIM"].alpha, 0.2);
    EXPECT_EQ(texts["DIM"].color, 0x00CCCCu);
    EXPECT_EQ(texts["DIM"].y, 50);

    const DrawCommand& plain = texts["PLAIN"];
    EXPECT_EQ(plain.fontId, kTitleFont) << "the font carries over";
    EXPECT_DOUBLE_EQ(plain.alpha, 1) << "neither the dim label's nor the failed handler's alpha";
    EXPECT_EQ(plain.color, 0xFFFFFFu);
    EXPECT_EQ(plain.x, 10);
    EXPECT_EQ(plain.y, 10);
    const DrawCommand* frameRect = lastRect();
    ASSERT_TRUE(frameRect);
    EXPECT_EQ(frameRect->color, 0xFFFFFFu);
    EXPECT_DOUBLE_EQ(frameRect->strokeSize, 1);
    EXPECT_DOUBLE_EQ(frameRect->alpha, 1);
  }
}

TEST_F(DrawingState, ANewSceneStartsWithTheDefaultFontAndPen) {
  start(1);
  step(2);
  ASSERT_EQ(lastTexts()["PLAIN"].fontId, kTitleFont);
  engine().switchScene(Value(2), {}, {});
  step(2);
  ASSERT_EQ(engine().currentSceneName(), "Two");
  auto texts = lastTexts();
  ASSERT_TRUE(texts.count("TWO"));
  EXPECT_EQ(texts["TWO"].fontId, 0) << "the font the last scene picked is gone";
  EXPECT_DOUBLE_EQ(texts["TWO"].alpha, 1);
  EXPECT_EQ(texts["TWO"].color, 0xFFFFFFu);
}

}  // namespace
}  // namespace dx::testing
