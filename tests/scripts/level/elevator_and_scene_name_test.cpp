// The vertical elevator's turns and the scene-name text.
#include <gtest/gtest.h>

#include "support/scene_harness.h"

namespace dx::testing {
namespace {

// Runs one actor that carries the vertical elevator behaviour, in a scene as small as the test
// allows. A speed of 1 moves the actor 0.1 pixel a step, so the default 5 covers 15 pixels between
// two ticks of 30 steps, and the turns below are bounded by that distance.
class VerticalElevator : public SceneTest {
 protected:
  ActorRef startElevator(double y, std::vector<std::pair<std::string, Value>> values = {}) {
    addType(5).scripts = {scriptUse("Design_552_552_Elevatormovementvertical", "Elevator", std::move(values))};
    SceneData& d = addScene(1, "S", 480, 640);
    place(d, 1, 5, 100, y);
    start(1);
    return engine().getActor(1);
  }
  struct Turn {
    long step;
    double y;
  };
  // Steps until the vertical speed changes sign, at most `limit` steps.
  Turn stepToTurn(const ActorRef& a, int limit = 2000) {
    // Only the sign from before the first step is kept, so a change of speed in the same direction
    // is no turn, and a speed of 0 counts as going up.
    double before = a->getYVelocity();
    for (int i = 0; i < limit; ++i) {
      double y = a->getY();  // where the tick saw it: timers run before motion
      step(1);
      if ((a->getYVelocity() > 0) != (before > 0)) return {engine().stepCount(), y};
    }
    ADD_FAILURE() << "no turn";
    // The failure above does not end the test, so the caller goes on with a zeroed turn.
    return {};
  }
};

TEST_F(VerticalElevator, DefaultsGoUpThenTurnAtTheFirstTickPastEachLimit) {
  ActorRef a = startElevator(200);
  EXPECT_DOUBLE_EQ(a->getYVelocity(), -5);
  Turn down = stepToTurn(a);
  EXPECT_EQ(down.step % 30, 0) << "turns only on the 300 ms tick";
  EXPECT_LE(down.y, 100);
  EXPECT_GT(down.y + 0.5 * 30, 100) << "the tick before was still above the limit";
  EXPECT_DOUBLE_EQ(a->getYVelocity(), 5);
  Turn up = stepToTurn(a);
  EXPECT_EQ(up.step % 30, 0);
  EXPECT_GE(up.y, 300);
  EXPECT_LT(up.y - 0.5 * 30, 300);
  EXPECT_DOUBLE_EQ(a->getYVelocity(), -5);
}

TEST_F(VerticalElevator, StartsDownWhenToldAndUsesItsOwnSpeed) {
  ActorRef a = startElevator(200, {{"Initial direction is up", false}, {"velocity", 2}});
  EXPECT_DOUBLE_EQ(a->getYVelocity(), 2);
  step(10);
  // Ten steps at speed 2 move 10 * 0.2 = 2 pixels down, from 200 to 202.
  EXPECT_DOUBLE_EQ(a->getY(), 202);
}

TEST_F(VerticalElevator, WithOverlappingLimitsTheLastTestWinsAndItGoesUp) {
  // At y 214.5 on the first tick the actor is past both limits: above 300, which sends it down,
  // and below 100, which sends it up. It starts downwards so that the expected -5 can only come
  // from the tick.
  ActorRef a = startElevator(200, {{"upper limit", 300}, {"lower limit", 100}, {"Initial direction is up", false}});
  step(30);
  EXPECT_DOUBLE_EQ(a->getYVelocity(), -5);
}

TEST_F(VerticalElevator, ADisabledElevatorNoLongerTurns) {
  ActorRef a = startElevator(100);  // at the upper limit: the first tick would send it down
  a->disableBehavior("Elevator");
  step(30);
  EXPECT_DOUBLE_EQ(a->getYVelocity(), -5);
}

class SceneName : public SceneTest {
 protected:
  // Enters a scene whose only script is the scene-name behaviour and returns the texts drawn.
  std::vector<DrawnText> enterAndDraw(int id, const std::string& name) {
    SceneData& d = addScene(id, name);
    // The list is replaced, not extended, so whatever text is drawn comes from this behaviour.
    d.scripts = {scriptUse("Design_682_682_ShowSceneName", "Show Scene Name")};
    start(id);
    draw();
    return texts();
  }
};

TEST_F(SceneName, AMissionDrawsItsNameTopLeftInTheDefaultFont) {
  auto t = enterAndDraw(111, "12");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "12");
  EXPECT_EQ(t[0].x, 10);
  EXPECT_EQ(t[0].y, 10);
  EXPECT_EQ(t[0].pointSize, engine().fonts().defaultFont().pointSize);
}

TEST_F(SceneName, FontZeroIsUsedWhenTheContentHasIt) {
  resources.fonts[0] = Font{0, "", 20, 0xFFE040};
  auto t = enterAndDraw(1, "MainMenu");
  ASSERT_EQ(t.size(), 1u);
  EXPECT_EQ(t[0].text, "MainMenu");
  EXPECT_EQ(t[0].pointSize, 20);
}

TEST_F(SceneName, ADisabledBehaviourDrawsNothing) {
  // The text must be there first, or the empty frame below would prove nothing.
  ASSERT_EQ(enterAndDraw(1, "S").size(), 1u);
  engine().disableBehavior(engine().sceneBehavior("Show Scene Name"));
  draw();
  EXPECT_TRUE(texts().empty());
}

}  // namespace
}  // namespace dx::testing
