#include <gtest/gtest.h>

#include <vector>

#include "platform/script/actor.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

struct Braking {
  bool onGround, ducking;
  std::vector<const char*> keys;
  double velocity, expected;  // x velocity before and after one step
};

// A floating hero with no gravity, so only the braking changes its speed. "Walking" is there
// for its SlowToMax block; without a gun's "RELOAD" it never walks itself.
TEST(Slowdown, EachStepBrakesTwiceWithTheFactorOfTheSituation) {
  const Braking cases[] = {
      {true, false, {}, 10, 10 * 0.9 * 0.9},
      {false, false, {}, 10, 10 * 0.99 * 0.99},
      {true, true, {}, 10, 10 * 0.975 * 0.975},
      {true, true, {"Right"}, 10, 10 * 0.975 * 0.975},
      {false, true, {}, 10, 10 * 0.975 * 0.975},
      {false, false, {"Left"}, -10, -10 * 0.975 * 0.975},
      {true, false, {"Right"}, 15, 15},              // at or below the walking maximum
      {true, false, {"Right"}, 30, 30 * 0.9 * 0.9},  // over it, both calls brake
      {true, false, {"Right"}, 21, 21 * 0.9},        // the second call finds 18.9 and leaves it
      {true, false, {"Right", "Left"}, 30, 30 * 0.9 * 0.9},
      {true, false, {}, 0, 0},
  };
  for (const Braking& c : cases) {
    SCOPED_TRACE(::testing::Message() << "ground " << c.onGround << " ducking " << c.ducking << " keys "
                                      << c.keys.size() << " v " << c.velocity);
    SceneHarness scene(heroMission({walkingUse(), slowdownUse()}, false));
    for (const char* k : c.keys) scene.press(k);
    scene.hero()->setActorValue("On Ground?", c.onGround);
    scene.hero()->setActorValue("Is Ducking?", c.ducking);
    scene.hero()->setXVelocity(c.velocity);
    scene.step();
    EXPECT_NEAR(scene.hero()->getXVelocity(), c.expected, 1e-9);
  }
}

}  // namespace
}  // namespace dx::testing
