// Fingers by id through the input layer, and the on-screen joystick they steer.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/input/input.h"

namespace dx {
namespace {

using Type = DeviceEvent::Type;

DeviceEvent finger(Type type, long long id, double x, double y) {
  DeviceEvent e;
  e.type = type;
  e.finger = id;
  e.x = x;
  e.y = y;
  return e;
}

// Drives an Input by hand. Events given to send() wait in the queue and show in touches() only
// once step() has applied them as one batch. Lines from the input layer collect in `logged`, so a
// test can check that odd events are reported and ordinary ones are not.
class Fingers : public ::testing::Test {
 protected:
  Fingers() {
    input.setLogSink([this](const std::string& line) { logged.push_back(line); });
  }
  void send(Type type, long long id, double x, double y) { input.queue(finger(type, id, x, y)); }
  void step() {
    input.applyQueued({});
    input.endStep();
  }
  const Touches& touches() const { return input.touches(); }

  Input input;
  std::vector<std::string> logged;
};

TEST_F(Fingers, EachFingerIsTrackedByItsIdFromDownThroughMovesToUp) {
  send(Type::TouchDown, 3, 10, 20);
  send(Type::TouchDown, 8, 400, 300);
  step();
  ASSERT_EQ(touches().fingers().size(), 2u);
  send(Type::TouchMove, 8, 410, 290);
  step();
  EXPECT_DOUBLE_EQ(touches().fingers().at(8).x, 410);
  EXPECT_DOUBLE_EQ(touches().fingers().at(3).x, 10);  // the other finger stays put
  send(Type::TouchUp, 3, 12, 22);
  step();
  EXPECT_FALSE(touches().isDown(3));
  EXPECT_TRUE(touches().isDown(8));
  EXPECT_TRUE(logged.empty());
}

// If the lift took effect together with the press, code that looks at the fingers once a step
// would miss a quick tap. The lift therefore has to wait until the step that shows the press has
// ended.
TEST_F(Fingers, ATapInOneBatchIsDownForOneWholeStep) {
  send(Type::TouchDown, 1, 50, 50);
  send(Type::TouchUp, 1, 50, 50);
  // Applied without step(), because the finger has to be looked at between applying the batch and
  // ending the step.
  input.applyQueued({});
  EXPECT_TRUE(touches().isDown(1));
  input.endStep();
  step();
  EXPECT_FALSE(touches().isDown(1));
}

TEST_F(Fingers, MovesAndEndsOfUnknownFingersAreLoggedAndIgnored) {
  send(Type::TouchMove, 5, 1, 1);
  send(Type::TouchUp, 6, 1, 1);
  // A press without a usable position is refused like an unknown finger, which makes it the third
  // line in the log.
  send(Type::TouchDown, 7, std::nan(""), 1);
  step();
  EXPECT_TRUE(touches().fingers().empty());
  EXPECT_EQ(logged.size(), 3u);
}

TEST_F(Fingers, AFingerLostWithTheFocusIsLiftedAndFreesTheJoystick) {
  input.touches().addJoystick(1, 430, 270, false);
  send(Type::TouchDown, 2, 430, 270);
  send(Type::TouchMove, 2, 460, 270);
  step();
  // The finger is 30 to the right of the centre and full travel is 35, so the deflection is about
  // 0.86 before the focus goes.
  ASSERT_GT(touches().deflection(1), 0.5);
  DeviceEvent lost;
  lost.type = Type::FocusLost;
  input.queue(lost);
  step();
  EXPECT_TRUE(touches().fingers().empty());
  EXPECT_DOUBLE_EQ(touches().deflection(1), 0);
  // The lost finger's late end is nothing to act on.
  send(Type::TouchUp, 2, 460, 270);
  step();
  // The one line is for the late end; losing the focus itself logs nothing.
  EXPECT_EQ(logged.size(), 1u);
}

TEST_F(Fingers, MoreThanTenFingersAreRefused) {
  // Ids 0 to 9 fill the ten places; 10 and 11 are refused with a line each.
  for (int id = 0; id < 12; ++id) send(Type::TouchDown, id, id, id);
  step();
  EXPECT_EQ(touches().fingers().size(), Touches::kMaxFingers);
  EXPECT_EQ(logged.size(), 2u);
}

// Which finger steers is settled when it goes down. Finger 1 lands outside and slides onto the
// centre without taking hold, while finger 2 lands about 11 from the centre and does. A heldBy of
// -1 means that the joystick is free.
TEST_F(Fingers, TheJoystickFollowsOnlyTheFingerThatWentDownInItsRing) {
  input.touches().addJoystick(1, 430, 270, false);
  send(Type::TouchDown, 1, 100, 100);  // outside the ring: a plain touch
  send(Type::TouchMove, 1, 430, 270);
  step();
  EXPECT_DOUBLE_EQ(touches().deflection(1), 0);
  send(Type::TouchDown, 2, 440, 275);
  step();
  EXPECT_EQ(touches().joystick(1)->heldBy, 2);
  send(Type::TouchUp, 2, 440, 275);
  step();
  EXPECT_EQ(touches().joystick(1)->heldBy, -1);
  EXPECT_DOUBLE_EQ(touches().deflection(1), 0);
}

TEST_F(Fingers, TheKnobGivesItsDeflectionAndItsClockwiseDirection) {
  struct Case {
    double dx, dy, deflection, direction;
  };
  const Case cases[] = {
      {17.5, 0, 0.5, 0},     // right
      {0, 35, 1, 90},        // down
      {-35, 0, 1, 180},      // left
      {0, -17.5, 0.5, 270},  // up
      {100, 0, 1, 0},        // beyond the travel: full deflection
      {-7, 0, 0.2, 180},     // the smallest deflection that walks
  };
  input.touches().addJoystick(1, 430, 270, false);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    send(Type::TouchDown, 1, 430, 270);
    send(Type::TouchMove, 1, 430 + c.dx, 270 + c.dy);
    step();
    EXPECT_NEAR(touches().deflection(1), c.deflection, 1e-9);
    EXPECT_NEAR(touches().direction(1), c.direction, 1e-9);
    // The finger has to let go before the next row, whose press takes hold of the joystick anew.
    send(Type::TouchUp, 1, 430, 270);
    step();
  }
}

TEST_F(Fingers, AMissingJoystickReadsCentredAndARemovedOneLetsGoOfItsFinger) {
  EXPECT_DOUBLE_EQ(touches().deflection(4), 0);
  EXPECT_DOUBLE_EQ(touches().direction(4), 0);
  input.touches().addJoystick(1, 50, 270, false);
  send(Type::TouchDown, 1, 50, 270);
  send(Type::TouchMove, 1, 80, 270);
  step();
  // Taken away while finger 1 still holds it deflected; reading it afterwards must give the same
  // centred values as an id that was never added.
  input.touches().removeJoystick(1);
  EXPECT_EQ(touches().joystick(1), nullptr);
  EXPECT_DOUBLE_EQ(touches().deflection(1), 0);
}

}  // namespace
}  // namespace dx
