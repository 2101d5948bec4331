/*
 * Checks how a Tween moves from its start to its end value. advance() adds to elapsedMs and stops
 * at the duration, and value() and done() follow from that time and the easing.
 */
#include "platform/engine/tween.h"

#include <gtest/gtest.h>

namespace dx {
namespace {

TEST(TweenTest, EveryEasingStartsAndEndsOnItsValues) {
  struct Case {
    Easing easing;
    double atHalf;
  };
  for (Case c : {Case{Easing::Linear, 0.5}, Case{Easing::QuadIn, 0.25}, Case{Easing::QuadOut, 0.75},
                 Case{Easing::QuadInOut, 0.5}}) {
    Tween t{1.0, 1.8, 100, 0, c.easing};  // a growTo 1.8 over 0.1 s
    EXPECT_DOUBLE_EQ(t.value(), 1.0);
    EXPECT_FALSE(t.done());
    t.advance(50);
    // QuadIn, for example, has covered a quarter of the way at half time: 1.0 + 0.8 * 0.25 = 1.2.
    EXPECT_NEAR(t.value(), 1.0 + 0.8 * c.atHalf, 1e-12);
    t.advance(40);
    EXPECT_FALSE(t.done());
    t.advance(10);
    EXPECT_TRUE(t.done());
    EXPECT_DOUBLE_EQ(t.value(), 1.8);
    t.advance(500);  // stays at the end
    EXPECT_DOUBLE_EQ(t.value(), 1.8);
    EXPECT_DOUBLE_EQ(t.elapsedMs, 100);
  }
}

TEST(TweenTest, QuadraticEasingsBendTheRightWay) {
  // All three start a quarter of the way through: 0.25² = 0.0625, 1 - 0.75² = 0.4375 and 2 * 0.25²
  // = 0.125. At three quarters, QuadInOut mirrors its first half: 1 - 0.125 = 0.875.
  Tween in{0, 1, 100, 25, Easing::QuadIn}, out{0, 1, 100, 25, Easing::QuadOut};
  Tween inOut{0, 1, 100, 25, Easing::QuadInOut};
  EXPECT_DOUBLE_EQ(in.value(), 0.0625);
  EXPECT_DOUBLE_EQ(out.value(), 0.4375);
  EXPECT_DOUBLE_EQ(inOut.value(), 0.125);
  inOut.advance(50);
  EXPECT_DOUBLE_EQ(inOut.value(), 0.875);
}

TEST(TweenTest, ZeroDurationIsDoneAtOnceWithTheEndValue) {
  // Progress as elapsed time over duration would divide by zero here, so such a tween has to count
  // as finished from the start.
  for (double duration : {0.0, -5.0}) {
    Tween t{1, 0, duration, 0, Easing::Linear};  // a fade to 0 over no time
    EXPECT_TRUE(t.done());
    EXPECT_EQ(t.value(), 0);
  }
}

}  // namespace
}  // namespace dx
