// The on-screen joystick as the player sees it: a ring over the scene and a knob that follows
// the finger steering it; a hidden or removed joystick draws nothing.
#include <gtest/gtest.h>

#include <vector>

#include "support/scene_harness.h"

namespace dx::testing {
namespace {

// The engine's own pieces: anchored shapes of no content type.
std::vector<DrawCommand> joystickShapes(SceneHarness& scene) {
  std::vector<DrawCommand> out;
  for (const DrawCommand& c : scene.drawn(DrawCommand::Kind::Actor))
    if (c.typeId == 0 && c.shape == "ellipse") out.push_back(c);
  return out;
}

TEST(JoystickDrawing, TheRingSitsOnTheJoystickAndTheKnobFollowsItsFinger) {
  SceneHarness scene{SceneDesc{}};
  scene.engine().input().touches().addJoystick(1, 430, 270, false);
  scene.step();
  auto shapes = joystickShapes(scene);
  ASSERT_EQ(shapes.size(), 2u) << "a ring and a knob";
  const DrawCommand &ring = shapes[0], &knob = shapes[1];
  EXPECT_DOUBLE_EQ(ring.x + ring.w / 2, 430);
  EXPECT_DOUBLE_EQ(ring.y + ring.h / 2, 270);
  EXPECT_DOUBLE_EQ(ring.w, 2 * Touches::kRingRadius);
  EXPECT_LT(knob.w, ring.w);
  EXPECT_TRUE(ring.anchored && knob.anchored) << "the camera and the shake leave them";
  EXPECT_DOUBLE_EQ(knob.x + knob.w / 2, 430) << "at rest in the middle";

  scene.fingerDown(4, 440, 270);
  scene.fingerMove(4, 500, 270);  // far past its travel
  scene.step();
  shapes = joystickShapes(scene);
  ASSERT_EQ(shapes.size(), 2u);
  EXPECT_DOUBLE_EQ(shapes[1].x + shapes[1].w / 2, 430 + Touches::kKnobTravel);
  EXPECT_DOUBLE_EQ(shapes[1].y + shapes[1].h / 2, 270);

  scene.fingerUp(4, 500, 270);
  scene.step();
  EXPECT_DOUBLE_EQ(joystickShapes(scene)[1].x + shapes[1].w / 2, 430) << "back in the middle once let go";
}

TEST(JoystickDrawing, AHiddenOrRemovedJoystickDrawsNothing) {
  SceneHarness scene{SceneDesc{}};
  scene.engine().input().touches().addJoystick(1, 430, 270, true);
  scene.step();
  EXPECT_TRUE(joystickShapes(scene).empty()) << "hidden";
  scene.engine().input().touches().addJoystick(2, 50, 270, false);
  scene.engine().input().touches().removeJoystick(2);
  scene.step();
  EXPECT_TRUE(joystickShapes(scene).empty()) << "removed";
}

}  // namespace
}  // namespace dx::testing
