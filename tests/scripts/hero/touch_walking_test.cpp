// The hero on a touch screen: the on-screen joystick walks, ducks and climbs, the FIRE and
// JUMP buttons arrive as events, and both twins stay out of the way on the desktop.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/script/actor.h"
#include "scripts/hero/Design_682_682_WalkingMobile.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

// The joystick sits at the bottom right unless "Left" is on.
constexpr double kStickX = 430, kStickY = 270, kTravel = 35;
constexpr double kPi = 3.14159265358979323846;

// Only the touch twins are in this set, so a test that needs both twins side by side has to list
// the scripts itself.
std::vector<ScriptUse> touchHero() {
  return {animationManagerUse(), onGroundUse(), walkingMobileUse(), jumpingMobileUse(), gunDoubleUse()};
}

// The touch switch is applied to the description, so it has to happen before a SceneHarness is
// built from it. Tests push further game attributes or actors onto the returned copy for the same
// reason. A scene made from heroMission alone runs as the desktop build.
SceneDesc touchMission(std::vector<ScriptUse> scripts = touchHero()) {
  SceneDesc desc = heroMission(std::move(scripts));
  makeTouchBuild(desc);
  return desc;
}

// Holds the knob at this deflection and angle (degrees, clockwise from the right).
void holdStick(SceneHarness& scene, double deflection, double degrees) {
  // Screen y grows downwards, so a positive sine moves the knob down: 90 degrees is down and 270
  // is up. A deflection of 0.5 at 180 degrees gives r = 17.5 and puts the finger at x 412.5, y
  // 270.
  const double r = deflection * kTravel, a = degrees * kPi / 180;
  // The finger lands on the centre of the stick first and is then dragged with the same finger
  // number. The centre is the right-hand one, so this helper does not fit a scene with "Left" on.
  scene.fingerDown(1, kStickX, kStickY);
  scene.fingerMove(1, kStickX + r * std::cos(a), kStickY + r * std::sin(a));
}

// The codes, as the case table below shows them, are 0 for none, 1 left, 2 right, 3 up and 4 down.
double direction(SceneHarness& scene) { return scene.heroAttribute("Walking_Mobile", "direction").number(); }

TEST(TouchWalking, TheJoystickGoesUpAtTheStartOnTheChosenSide) {
  for (const bool left : {false, true}) {
    SCOPED_TRACE(left ? "left" : "right");
    SceneDesc desc = touchMission();
    // The side is set before the scene exists because the joystick is expected straight after
    // construction, without a single step.
    desc.gameAttributes.push_back({"Left", left});
    SceneHarness scene(desc);
    const OnScreenJoystick* stick = scene.engine().input().touches().joystick(1);
    ASSERT_NE(stick, nullptr);
    EXPECT_DOUBLE_EQ(stick->x, left ? 50 : 430);
    EXPECT_DOUBLE_EQ(stick->y, 270);
    EXPECT_EQ(stick->outerImage, "outer-joystik");
    EXPECT_EQ(stick->innerImage, "inner-joystik");
    EXPECT_TRUE(isTrue(scene.game("CreatedJoystick")));
    EXPECT_TRUE(scene.heroFlag("Facing Right?"));
  }
}

TEST(TouchWalking, TheKnobSetsTheDirectionTheSpeedAndTheStance) {
  struct Case {
    const char* what;
    double deflection, degrees;
    int direction;
    // The speed is 20 times the deflection, signed by the direction: half left gives -10. It is
    // not the horizontal part of the deflection, since full right at 30 degrees still expects 20
    // and not 20 × cos 30 = 17.3.
    double vx;
    bool facingRight, duck;
    const char* animation;
  };
  // A deflection of 0.19 is 6.65 units off centre and still counts as centred. The angle 135 lies
  // midway between down (90) and left (180) and selects neither, so the direction stays at its
  // starting 0.
  const Case cases[] = {
      {"inside the dead zone", 0.19, 180, 0, 0, true, false, "Idle Right"},
      {"half left", 0.5, 180, 1, -10, false, false, "Walk Left"},
      {"full right, a little down", 1, 30, 2, 20, true, false, "Walk Right"},
      {"up", 1, 270, 3, 0, true, false, "Idle Right"},
      {"down", 1, 90, 4, 0, true, true, "Duck Right"},
      {"exactly on a boundary keeps the first direction", 1, 135, 0, 0, true, false, "Idle Right"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case needs its own scene, because the boundary case depends on no direction having been
    // chosen before.
    SceneHarness scene(touchMission());
    scene.step(5);
    holdStick(scene, c.deflection, c.degrees);
    scene.step(2);
    EXPECT_EQ(direction(scene), c.direction);
    EXPECT_NEAR(scene.hero()->getXVelocity(), c.vx, 1e-3);
    EXPECT_EQ(scene.heroFlag("Facing Right?"), c.facingRight);
    EXPECT_EQ(scene.heroFlag("duck"), c.duck);
    EXPECT_EQ(scene.hero()->getAnimation(), c.animation);
  }
}

TEST(TouchWalking, AnAngleOnABoundaryKeepsWalkingTheWayItWent) {
  SceneHarness scene(touchMission());
  scene.step(5);
  holdStick(scene, 1, 30);
  scene.step(2);
  ASSERT_EQ(direction(scene), 2);
  // The finger is dragged on without being lifted or passing through the centre. Calling holdStick
  // again would press at the centre first and could reset the direction this test wants kept.
  scene.fingerMove(1, kStickX + kTravel * std::cos(135 * kPi / 180), kStickY + kTravel * std::sin(135 * kPi / 180));
  scene.step(2);
  EXPECT_EQ(direction(scene), 2);
  // The knob now sits left of the centre, at about x 405, yet the hero still goes right at full
  // speed: the sign comes from the kept direction, not from the knob's position.
  EXPECT_NEAR(scene.hero()->getXVelocity(), 20, 1e-3);
}

TEST(TouchWalking, LettingGoOfTheKnobBringsTheHeroToRest) {
  SceneHarness scene(touchMission());
  scene.step(5);
  holdStick(scene, 1, 0.5);
  scene.step(3);
  ASSERT_NEAR(scene.hero()->getXVelocity(), 20, 1e-3);
  scene.fingerUp(1, kStickX, kStickY);
  scene.step(6);
  EXPECT_EQ(direction(scene), 0);
  // The speed only has to fall below 0.01 within six steps; an exact zero is not required.
  EXPECT_LT(std::abs(scene.hero()->getXVelocity()), 0.01);
  EXPECT_EQ(scene.hero()->getAnimation(), "Idle Right");
}

TEST(TouchWalking, TheFireButtonStopsTheHeroInTheFireStanceOnlyWithTheKnobCentred) {
  SceneHarness scene(touchMission());
  scene.step(5);
  // The event is shouted directly, so no finger touches the screen and the knob stays centred.
  scene.hero()->shout("_customEvent_FIREON");
  // A speed is given first so that the zero after the next step shows the stance stopping him, not
  // a hero who was standing anyway.
  scene.hero()->setXVelocity(5);
  scene.step();
  EXPECT_DOUBLE_EQ(scene.hero()->getXVelocity(), 0);
  EXPECT_EQ(scene.hero()->getAnimation(), "Fire Right");
  // Firing is still on here, as FIREOFF comes only later, so the walk animation shows that the
  // deflected knob takes precedence.
  holdStick(scene, 1, 180);
  scene.step(2);
  EXPECT_EQ(scene.hero()->getAnimation(), "Walk Left");  // no firing while walking
  scene.hero()->shout("_customEvent_FIREOFF");
  EXPECT_FALSE(scene.heroAttribute("Walking_Mobile", "Fire").boolean());
}

TEST(TouchWalking, WithAnotherControlSchemeTheJoystickIsShownButNeverMovesTheHero) {
  SceneDesc desc = touchMission();
  desc.gameAttributes.push_back({"Joystick", false});
  SceneHarness scene(desc);
  scene.step(5);
  ASSERT_NE(scene.engine().input().touches().joystick(1), nullptr);
  holdStick(scene, 1, 0.5);
  scene.step(3);
  // The direction is still worked out from the knob; only the step that turns it into speed is
  // held back.
  EXPECT_EQ(direction(scene), 2);
  EXPECT_DOUBLE_EQ(scene.hero()->getXVelocity(), 0);
}

TEST(TouchWalking, AWallMetInTheAirStopsWalkingOnlyUntilTheHeroStandsAgain) {
  SceneHarness scene(touchMission());
  scene.step(5);
  holdStick(scene, 1, 0.5);
  scene.step(2);
  // The field is set by hand while the hero stands on the floor, which leaves just the clearing on
  // the ground to be tested. The check reads it back through its attribute name, "IsWall?".
  scene.heroBehaviour<Design_682_682_WalkingMobile>("Walking_Mobile")._IsWall = true;
  scene.step(2);
  EXPECT_FALSE(scene.heroAttribute("Walking_Mobile", "IsWall?").boolean());
  EXPECT_NEAR(scene.hero()->getXVelocity(), 20, 1e-3);
}

TEST(TouchWalking, TheKnobClimbsALadder) {
  SceneDesc desc = touchMission();
  desc.actors.push_back(placed(2, kLadderType, 100, kFloorTop - 64));
  SceneHarness scene(desc);
  scene.step(3);
  ASSERT_TRUE(scene.hero()->ignoresGravity());
  // With the knob centred the hero on a ladder has a small upward speed rather than none.
  EXPECT_DOUBLE_EQ(scene.hero()->getYVelocity(), -0.8);
  holdStick(scene, 1, 270);
  scene.step(2);
  EXPECT_DOUBLE_EQ(scene.hero()->getYVelocity(), -11);
  EXPECT_EQ(scene.hero()->getAnimation(), "Climb");
}

TEST(TouchWalking, TheHerosDeathTakesTheJoystickAwayAndTheJumpButtonOut) {
  SceneHarness scene(touchMission());
  scene.step(5);
  // Everything below up to the JUMPON event is checked without a step, so the handlers must do
  // their work during the shout itself.
  scene.hero()->shout("_customEvent_healthDepleted");
  EXPECT_TRUE(scene.traced("healthDepleted: Walking_Mobile"));
  EXPECT_EQ(scene.engine().input().touches().joystick(1), nullptr);
  EXPECT_FALSE(isTrue(scene.game("CreatedJoystick")));
  EXPECT_FALSE(scene.heroAttribute("Jumping_Mobile", "Hero Alive?").boolean());
  scene.hero()->shout("_customEvent_JUMPON");
  EXPECT_FALSE(scene.heroAttribute("Jumping_Mobile", "Jump").boolean());
}

// What the touch build changes, against the desktop's twins.
TEST(TouchTwins, EachBuildRunsOnlyItsOwnTwinAndTheOtherSwitchesItselfOff) {
  struct Case {
    bool mobile;
    const char* on;
    const char* off;
    // The time from the start after which the idle twin switches itself off. It differs by script:
    // Walking_Mobile takes 300 ms on the desktop, the others 200.
    int offAfterMs;
  };
  const Case cases[] = {
      {true, "Walking_Mobile", "Walking", 200},
      {true, "Jumping_Mobile", "Jumping", 200},
      {false, "Walking", "Walking_Mobile", 300},
      {false, "Jumping", "Jumping_Mobile", 200},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.on) + " against " + c.off);
    SceneDesc desc = heroMission({animationManagerUse(), onGroundUse(), walkingUse(), walkingMobileUse(), jumpingUse(),
                                  jumpingMobileUse(), gunDoubleUse()});
    if (c.mobile) makeTouchBuild(desc);
    SceneHarness scene(desc);
    // A step lasts 10 ms, so the two checks bracket the moment: for 200 ms they fall after 18
    // steps (180 ms, still on) and 22 steps (220 ms, off).
    scene.step(c.offAfterMs / 10 - 2);
    EXPECT_TRUE(scene.hero()->behavior(c.off)->isEnabled());
    scene.step(4);
    EXPECT_FALSE(scene.hero()->behavior(c.off)->isEnabled());
    EXPECT_TRUE(scene.hero()->behavior(c.on)->isEnabled());
    EXPECT_EQ(scene.engine().input().touches().joystick(1) != nullptr, c.mobile);
  }
}

TEST(TouchTwins, TheTouchButtonsMeanNothingOnTheDesktop) {
  // This is the touch script set in a desktop scene. No step is run, so the twins have not
  // switched themselves off yet and the event handlers must ignore the events on their own.
  SceneHarness scene(heroMission(touchHero()));
  scene.hero()->shout("_customEvent_FIREON");
  scene.hero()->shout("_customEvent_healthDepleted");
  EXPECT_FALSE(scene.heroAttribute("Walking_Mobile", "Fire").boolean());
  EXPECT_TRUE(scene.heroAttribute("Jumping_Mobile", "Hero Alive?").boolean());
  EXPECT_FALSE(scene.traced("healthDepleted: Walking_Mobile"));
}

TEST(TouchJumping, TheJumpButtonTakesOffAndItsReleaseCutsTheRise) {
  SceneHarness scene(touchMission());
  scene.step(5);
  scene.hero()->shout("_customEvent_JUMPON");
  scene.step();
  EXPECT_DOUBLE_EQ(scene.hero()->getYVelocity(), -35);
  scene.step(10);
  scene.hero()->shout("_customEvent_JUMPOFF");
  // Up is negative. The next step must leave a speed between this value and zero: still rising,
  // but more slowly.
  const double before = scene.hero()->getYVelocity();
  scene.step();
  EXPECT_LT(scene.hero()->getYVelocity(), 0);
  EXPECT_GT(scene.hero()->getYVelocity(), before);
}

TEST(TouchJumping, HeldInTheAirForLongerThanTheBufferItDoesNotJumpOnLanding) {
  for (const double height : {2.0, 200.0}) {
    SCOPED_TRACE(height);
    SceneDesc desc = touchMission();
    // The start height decides how long the button is held before landing: from 2 units the press
    // is still fresh on touchdown, from 200 it has gone stale.
    heroPlacement(desc).y = kFloorTop - kHeroHeight - height;
    SceneHarness scene(desc);
    scene.step();
    scene.hero()->shout("_customEvent_JUMPON");
    const int landed = scene.stepUntil([&] { return scene.heroFlag("On Ground?"); }, 200);
    ASSERT_GT(landed, 0);
    scene.step(3);
    // Five units of clearance above the standing position separate a real take-off from small
    // settling movements.
    const bool jumped = scene.hero()->getY() < kFloorTop - kHeroHeight - 5;
    EXPECT_EQ(jumped, height < 10) << "landed after " << landed << " steps";
  }
}

}  // namespace
}  // namespace dx::testing
