/*
 * Checks how script values turn into JSON and how a drawn frame is reported in a snapshot. The
 * value tests call snapshotValue directly, while the frame test draws from a probe script's
 * listener during one step and reads the texts back through makeSnapshot.
 */
#include "app/snapshot.h"

#include <gtest/gtest.h>

#include <cmath>

#include "support/probe_scripts.h"
#include "support/scene_harness.h"

namespace dx {
namespace {

TEST(SnapshotValueTest, PlainDataAsItselfAndEverythingElseAsText) {
  using J = nlohmann::ordered_json;
  struct Case {
    Value value;
    J expected;
  };
  // JSON has no NaN or infinity, so those are expected as words; "01" must stay text and not turn
  // into the number 1.
  const Case cases[] = {
      {Value(), J()},
      {Value(true), J(true)},
      {Value(88), J(88)},
      {Value(-3.5), J(-3.5)},
      {Value(std::nan("")), J("nan")},
      {Value(INFINITY), J("inf")},
      {Value(-INFINITY), J("-inf")},
      {Value("01"), J("01")},
      {Value(makeList({1, "a", makeList({false})})), J::parse(R"([1, "a", [false]])")},
      {Value(Group{3}), J("3")},
  };
  // The library compares 88 and 88.0 as equal, so this loop cannot tell them apart; the dump after
  // it can.
  for (const Case& c : cases) EXPECT_EQ(snapshotValue(c.value), c.expected) << c.expected.dump();
  // Whole numbers stay integers in the file ("Fire": [88], not 88.0).
  EXPECT_EQ(snapshotValue(Value(88)).dump(), "88");
}

TEST(SnapshotValueTest, AListHoldingItselfStops) {
  List self = makeList({1});
  self->push_back(Value(self));
  auto j = snapshotValue(Value(self));
  int depth = 0;
  const nlohmann::ordered_json* at = &j;
  // Element 1 is the list itself, so following it goes one level deeper each time until the text
  // that ends the nesting.
  while (at->is_array()) {
    at = &(*at)[1];
    ++depth;
  }
  EXPECT_LT(depth, 100);
  EXPECT_TRUE(at->is_string());
  self->clear();  // break the cycle so the list is freed
}

}  // namespace
}  // namespace dx

namespace dx::testing {
namespace {

class SnapshotFrame : public SceneTest {};

TEST_F(SnapshotFrame, ListsEachTextOfTheLastFrameWithItsPlaceWidthAndFont) {
  registerProbes(registry);
  ProbeHooks::reset();
  resources.fonts[1084] = Font{1084, "/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf", 8, 0xFFFFFF};
  ProbeHooks::onInit = [](Script& s) {
    s.addWhenDrawingListener([&s](Graphics& g, double, double) {
      g.setFont(s.getFont(1084));
      g.fillColor = 0x00CCCC;
      g.alpha = 0.5;
      g.drawString("100", 69.9, 4.2);
      g.fillColor = 0xFFFFFF;
      g.alpha = 1;
      // A shape between the two texts, which must not add an entry to the list.
      g.fillRect(0, 0, 10, 10);
      g.setFont(nullptr);
      g.drawString("GOAL", 300, 45);
    });
  };
  addScene(1, "S").scripts = {scriptUse("SceneProbe", "Probe")};
  start(1);
  step();
  // Copied, because the snapshot is a temporary gone after this statement.
  const auto texts = makeSnapshot(engine())["frame"]["texts"];
  // Cleared before the assertion below, which returns early on failure and would leave the hook
  // set for later tests.
  ProbeHooks::reset();
  ASSERT_EQ(texts.size(), 2u) << "texts only, in drawing order";
  EXPECT_EQ(texts[0]["text"], "100");
  EXPECT_EQ(texts[0]["x"], 69) << "drawn at whole pixels";
  EXPECT_EQ(texts[0]["y"], 4);
  EXPECT_EQ(texts[0]["font"], 1084);
  EXPECT_EQ(texts[0]["color"], "#00CCCC");
  EXPECT_EQ(texts[0]["alpha"], 0.5);
  // Measured with the engine's own fonts, so no width is fixed here; the check against 0 keeps two
  // empty widths from passing as a match.
  const double width = engine().fonts().textWidth(*resources.font(1084), "100", 3) / 3;
  EXPECT_DOUBLE_EQ(texts[0]["width"].get<double>(), width);
  EXPECT_GT(width, 0);
  EXPECT_EQ(texts[1]["text"], "GOAL");
  EXPECT_EQ(texts[1]["font"], 1084) << "the font carries over to the next text";
  EXPECT_EQ(texts[1]["color"], "#FFFFFF");
  EXPECT_EQ(texts[1]["alpha"], 1);
}

}  // namespace
}  // namespace dx::testing
