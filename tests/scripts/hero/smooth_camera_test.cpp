/*
 * Tests how the view follows a hero who is moved by hand. A point closes in on the hero's centre
 * by a share of the gap each step, and the view is centred on that point as far as the scene's
 * edges allow. A pause holds the view but not the point, so the two can part and meet again. The
 * tests move the hero, step and compare view positions.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/script/actor.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

// A floating hero at (400, 400) in a 960 × 960 scene; the view is 480 × 320.
SceneDesc cameraSpec(Value delay = Value()) {
  // A null delay leaves smoothCameraUse as it is, which closes a sixteenth of the gap per step.
  ScriptUse camera = smoothCameraUse();
  if (!delay.isNull()) camera.values.push_back({"Delay", delay});
  SceneDesc layout = heroMission({camera}, false);
  heroPlacement(layout).y = 400;
  heroPlacement(layout).x = 400;
  layout.height = 960;
  return layout;
}

double viewCentreX(SceneHarness& scene) { return scene.engine().camera().getScreenX() + 240; }
double viewCentreY(SceneHarness& scene) { return scene.engine().camera().getScreenY() + 160; }

TEST(SmoothCamera, TheViewClosesOneSixteenthOfTheGapEachStep) {
  SceneHarness scene(cameraSpec());
  scene.step();
  EXPECT_DOUBLE_EQ(viewCentreX(scene), 408);  // the hero's centre from the start
  EXPECT_DOUBLE_EQ(viewCentreY(scene), 415);
  // The centre lies 8 px right of x, so the new goal is 568 and the gap 160: one step gives 418,
  // eleven give 568 - 160 * 0.4917 = 489.3.
  scene.hero()->setX(560);
  scene.step();
  EXPECT_NEAR(viewCentreX(scene), 408 + 160.0 / 16, 1e-6);
  scene.step(10);
  EXPECT_NEAR(viewCentreX(scene), 568 - 160 * std::pow(15.0 / 16, 11), 1e-4);
  scene.step(200);
  EXPECT_NEAR(viewCentreX(scene), 568, 0.01);
}

TEST(SmoothCamera, ADelayOfZeroFollowsExactlyAndAHostileOneIsTamed) {
  for (const Value& delay : {Value(0), Value(-5)}) {
    SCOPED_TRACE(toText(delay));
    SceneHarness scene(cameraSpec(delay));
    scene.hero()->setX(600);
    scene.step();
    EXPECT_NEAR(viewCentreX(scene), 608, 1e-6);
  }
}

TEST(SmoothCamera, TheViewStaysInsideTheScene) {
  SceneHarness scene(cameraSpec(0));
  scene.hero()->setXY(5, 900);
  // Centred on (13, 915) the view would start at (-227, 755), so both axes are cut, to 0 and 640.
  scene.step();
  EXPECT_EQ(scene.engine().camera().getScreenX(), 0);
  EXPECT_EQ(scene.engine().camera().getScreenY(), 960 - 320);
}

TEST(SmoothCamera, ReconLooks150PxLowerInOneStep) {
  SceneHarness scene(cameraSpec());
  scene.step(3);
  const double y = viewCentreY(scene);
  scene.hero()->shout("_customEvent_ReconON");
  scene.step();
  EXPECT_NEAR(viewCentreY(scene), y + 150, 1e-6);
  scene.hero()->shout("_customEvent_ReconOFF");
  scene.step();
  EXPECT_NEAR(viewCentreY(scene), y, 1e-6);
}

TEST(SmoothCamera, APauseReadOnEscapeHoldsTheViewWhileThePointKeepsFollowing) {
  SceneHarness scene(cameraSpec());
  scene.step();
  scene.engine().gameAttributes().set("IsPaused", true);
  scene.engine().shoutToScene("_customEvent_PREFS", {});  // reaches the scene only
  scene.hero()->setX(560);
  scene.step();
  EXPECT_NEAR(viewCentreX(scene), 418, 1e-6);
  scene.press("ESC");
  scene.step(20);
  EXPECT_NEAR(viewCentreX(scene), 418, 1e-6);  // held
  scene.release("ESC");
  scene.engine().gameAttributes().set("IsPaused", false);
  scene.step();
  EXPECT_NEAR(viewCentreX(scene), 418, 1e-6);  // a release reads nothing
  scene.hero()->shout("_customEvent_PREFS");
  scene.step();
  // 23 steps since the move: 1 before the hold, 20 held, 1 after the release and this one. The gap
  // left is about 36, so the view lands near 531.7.
  EXPECT_NEAR(viewCentreX(scene), 568 - 160 * std::pow(15.0 / 16, 23), 1e-3);  // jumps to the point
}

}  // namespace
}  // namespace dx::testing
