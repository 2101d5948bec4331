// What the window is given across a hero's death in the catalogue level: every frame the renderer
// is handed, from the fall into the first pit until the new run stands at the start. The old
// place darkens, the new one comes out of black, and no frame of the old place follows one
// of the new.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/shipped_run.h"

namespace dx::testing {
namespace {

// One presented frame, as far as the transition goes.
struct Shown {
  long step;
  size_t reloads;  // scene switches done when it was drawn
  bool kept;       // handed over as a crossfade's old image
  bool overlay;
  double alpha;
};

TEST(DeathFrames, TheOldPlaceFadesToBlackAndTheNewComesOutOfItWithNoFrameOfTheOldBetween) {
  ShippedRun run("speedtester");  // the catalogue level, whose first pit lies at a fixed walk
  Engine& engine = run.engine();
  std::vector<Shown> shown;
  run.tap.onFrame = [&](const Frame& f) {
    Shown s{engine.stepCount(), engine.switches().size(), f.captureForCrossfade, false, 0};
    for (const DrawCommand& c : f.commands)
      if (c.kind == DrawCommand::Kind::Overlay && c.overlay == "fade") s.overlay = true, s.alpha = c.alpha;
    shown.push_back(s);
  };
  engine.step(10);
  run.key(39, true);  // walk right into the first pit
  engine.step(690);

  // The pit's death asks for the reload in step 480: 0.2 s of fade-out, then 0.5 s of fade-in.
  ASSERT_EQ(engine.switches().size(), 1u);
  EXPECT_EQ(engine.switches()[0].step, 501);
  EXPECT_EQ(engine.switches()[0].from, 20);
  EXPECT_EQ(engine.switches()[0].to, 20);
  struct Span {
    const char* what;
    long first, last;
    size_t reloads;
    double alphaFirst, alphaLast;  // the overlay's alpha there; -1: no overlay
  };
  const Span spans[] = {
      {"the old place before the fall's end", 470, 480, 0, -1, -1},
      {"the old place darkening", 481, 500, 0, 0, 0.95},
      {"the new place coming out of black", 501, 550, 1, 1, 0.02},
      {"the new place in full", 551, 700, 1, -1, -1},
  };
  for (const Span& span : spans) {
    SCOPED_TRACE(span.what);
    std::vector<Shown> in;
    for (const Shown& s : shown)
      if (s.step >= span.first && s.step <= span.last) in.push_back(s);
    ASSERT_EQ(in.size(), static_cast<size_t>(span.last - span.first + 1)) << "one frame a step";
    for (size_t i = 0; i < in.size(); ++i) {
      SCOPED_TRACE("step " + std::to_string(in[i].step));
      EXPECT_EQ(in[i].reloads, span.reloads);
      EXPECT_FALSE(in[i].kept) << "a fade keeps no old image";
      EXPECT_EQ(in[i].overlay, span.alphaFirst >= 0);
      if (!in[i].overlay || i == 0) continue;
      if (span.alphaLast > span.alphaFirst)
        EXPECT_GT(in[i].alpha, in[i - 1].alpha) << "darkens every frame";
      else
        EXPECT_LT(in[i].alpha, in[i - 1].alpha) << "lightens every frame";
    }
    if (span.alphaFirst >= 0) {
      EXPECT_NEAR(in.front().alpha, span.alphaFirst, 1e-9);
      EXPECT_NEAR(in.back().alpha, span.alphaLast, 1e-9);
    }
  }
  // Across the whole run, the frames of the first visit all come before those of the second.
  for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i].reloads, shown[i - 1].reloads);
}

}  // namespace
}  // namespace dx::testing
