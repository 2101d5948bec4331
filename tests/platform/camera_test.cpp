/*
 * Checks where the view lands in a scene, what it overlaps, how a shake moves the drawing, and
 * that screen effects replace one another. cameraOn gives the camera tests a 480 by 320 view over
 * a scene of a chosen size. A camera keeps its position apart from its shake: moves and scene
 * sizes change and clamp the position, while advance runs the shake by the milliseconds passed.
 * Effects are set with add and reach a frame as draw commands through appendTo.
 */
#include "platform/engine/camera.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dx {
namespace {

Camera cameraOn(double sceneW, double sceneH) {
  Camera c;
  c.setView(480, 320);
  c.setSceneSize(sceneW, sceneH);
  return c;
}

TEST(CameraTest, MoveCameraCentresAndStaysInsideTheScene) {
  struct Case {
    double sceneW, sceneH, x, y, left, top;
  };
  // The corner is x - 240 and y - 160, held between 0 and the scene size less the view. For x =
  // 990 that is 750, cut to 1000 - 480 = 520. A scene smaller than the view has no room to move
  // and stays at 0, on each axis by itself.
  for (Case c : {
           Case{1000, 600, 500, 300, 260, 140},  // free to centre
           Case{1000, 600, 0, 0, 0, 0},          // top-left corner
           Case{1000, 600, 990, 590, 520, 280},  // bottom-right corner
           Case{1000, 600, -50, 400, 0, 240},    // off the left edge
           Case{300, 200, 150, 100, 0, 0},       // smaller than the screen
           Case{300, 900, 1000, 450, 0, 290},    // narrower than the screen only
       }) {
    Camera cam = cameraOn(c.sceneW, c.sceneH);
    cam.moveCamera(c.x, c.y);
    EXPECT_EQ(cam.getScreenX(), c.left) << c.sceneW << "x" << c.sceneH << " at " << c.x;
    EXPECT_EQ(cam.getScreenY(), c.top) << c.sceneW << "x" << c.sceneH << " at " << c.y;
  }
}

TEST(CameraTest, SetPositionIsClampedAndIgnoresNonNumbers) {
  Camera cam = cameraOn(1000, 600);
  cam.setPosition(900, -10);
  EXPECT_EQ(cam.getScreenX(), 520);
  EXPECT_EQ(cam.getScreenY(), 0);
  // NaN compares false with everything, so it must be turned away before clamping. Only x is
  // dropped; y is still taken.
  cam.setPosition(std::nan(""), 100);
  EXPECT_EQ(cam.getScreenX(), 520);
  EXPECT_EQ(cam.getScreenY(), 100);
  // The new limits are 600 - 480 = 120 and 400 - 320 = 80.
  cam.setSceneSize(600, 400);  // a smaller scene pulls the view back in
  EXPECT_EQ(cam.getScreenX(), 120);
  EXPECT_EQ(cam.getScreenY(), 80);
}

TEST(CameraTest, IntersectsMeansOverlapWithNoMargin) {
  Camera cam = cameraOn(2000, 1000);
  cam.setPosition(100, 50);  // view 100..580 × 50..370
  struct Case {
    double x, y, w, h;
    bool meets;
  };
  // Touching edges do not count: 80 + 20 ends at 100, where the view begins, while 579, 369 still
  // covers the last pixel.
  for (Case c : {Case{90, 60, 20, 20, true}, Case{80, 60, 20, 20, false},  // touches the left edge
                 Case{580, 60, 10, 10, false}, Case{579, 369, 10, 10, true}, Case{0, 0, 2000, 1000, true},
                 Case{300, 370, 5, 5, false}}) {
    EXPECT_EQ(cam.intersects(c.x, c.y, c.w, c.h), c.meets) << c.x << "," << c.y;
  }
}

TEST(CameraTest, ShakeMovesOnlyTheDrawingWithinItsAmplitudeAndEnds) {
  Camera cam = cameraOn(2000, 1000);
  cam.setPosition(300, 100);
  // The amplitude is a share of the view, 0.01 * 480 = 4.8 across and 0.01 * 320 = 3.2 down. The
  // duration is in seconds, though advance takes milliseconds.
  cam.startShakingScreen(0.01, 0.2);
  bool moved = false;
  for (int step = 1; step < 20; ++step) {
    cam.advance(10);
    EXPECT_LE(std::abs(cam.shakeX()), 4.8 + 1e-9);
    EXPECT_LE(std::abs(cam.shakeY()), 3.2 + 1e-9);
    // Collected over all steps, since a single offset may happen to be 0.
    moved = moved || cam.shakeX() != 0;
  }
  EXPECT_TRUE(moved);
  EXPECT_TRUE(cam.isShaking());
  cam.advance(10);  // the 20th step: 0.2 s are over
  EXPECT_FALSE(cam.isShaking());
  EXPECT_EQ(cam.shakeX(), 0);
  EXPECT_EQ(cam.shakeY(), 0);
  EXPECT_EQ(cam.getScreenX(), 300);
  EXPECT_EQ(cam.getScreenY(), 100);
}

TEST(CameraTest, ShakeIsTheSameEveryRun) {
  // Both cameras advance in turns, so offsets drawn from a source they shared would differ between
  // them.
  Camera a = cameraOn(1000, 1000), b = cameraOn(1000, 1000);
  a.startShakingScreen(0.05, 1);
  b.startShakingScreen(0.05, 1);
  for (int i = 0; i < 30; ++i) {
    a.advance(10);
    b.advance(10);
    ASSERT_EQ(a.shakeX(), b.shakeX());
    ASSERT_EQ(a.shakeY(), b.shakeY());
  }
}

TEST(ScreenEffectsTest, OnlyOneEffectIsShown) {
  ScreenEffects effects;
  Frame frame;
  effects.appendTo(frame);
  EXPECT_TRUE(frame.commands.empty());

  effects.add(ScreenEffect{});  // film grain at its defaults
  ScreenEffect lines;
  lines.kind = "scanlines";
  lines.scale = 2;
  // Adding replaces the effect set before, so the grain is gone.
  effects.add(lines);
  effects.appendTo(frame);
  ASSERT_EQ(frame.commands.size(), 1u);
  EXPECT_EQ(frame.commands[0].kind, DrawCommand::Kind::Effect);
  EXPECT_EQ(frame.commands[0].effect, "scanlines");
  EXPECT_EQ(frame.commands[0].size, 2);

  effects.add(ScreenEffect{});
  // The count below covers the whole frame, so the command of the earlier effect has to go first.
  frame.commands.clear();
  effects.appendTo(frame);
  ASSERT_EQ(frame.commands.size(), 1u);
  EXPECT_EQ(frame.commands[0].effect, "grain");
  EXPECT_DOUBLE_EQ(frame.commands[0].amount, 0.05);
  EXPECT_DOUBLE_EQ(frame.commands[0].size, 1.6);

  effects.clear();
  EXPECT_FALSE(effects.current().has_value());
}

}  // namespace
}  // namespace dx
