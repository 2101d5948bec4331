/*
 * Drives the script attached as "Animation Manager" through its custom blocks and checks which
 * animation and category the hero ends up with. ManagedHero builds the scene and wraps the block
 * calls. The fixture inherits it so that its tests call the wrappers directly, while the table
 * test builds a new one for each row, because a category left by one request decides the fate of
 * the next.
 */
#include <gtest/gtest.h>

#include "platform/script/actor.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

// A hero that carries only the manager, floating in an empty scene.
struct ManagedHero {
  ManagedHero() : scene(heroMission({animationManagerUse()}, false)) {}

  Value say(const std::string& block, const Args& args = {}) {
    return scene.hero()->say("Animation Manager", block, args);
  }
  void loop(const std::string& animation, const Value& category) {
    say("_customBlock_LoopAnim", {animation, category});
  }
  std::string animation() const { return scene.hero()->getAnimation(); }

  SceneHarness scene;
};

class AnimationManagerTest : public ::testing::Test, protected ManagedHero {};

// The current category before the request: "" the initial empty text, "-" cleared (no value),
// anything else a category made current by an accepted request.
struct Arbitration {
  const char* current;
  const char* requested;
  bool accepted;
};

TEST(AnimationManager, RequestsAreJudgedByTheHierarchy) {
  const Arbitration cases[] = {
      {"Running", "Walking", false},
      {"Running", "Jumping", true},
      {"Running", "Ducking", true},
      {"Falling", "Ground Pounding", true},
      {"Falling", "Running", false},
      {"Running", "Running", true},
      {"", "Walking", true},
      {"-", "Walking", true},
      {"Unlisted", "Walking", true},
      {"Unlisted", "Other Unlisted", true},
      {"Walking", "Unlisted", false},
      {"", "Unlisted", true},
      {"Ground Pounding", "Ducking", false},
      {"Walking", "Ground Pounding", true},
  };
  for (const Arbitration& c : cases) {
    SCOPED_TRACE(std::string(c.current) + " <- " + c.requested);
    ManagedHero fresh;
    const std::string current = c.current;
    // Clearing after an accepted request leaves no value, while a manager that has had no request
    // reads as empty text, so the "-" and "" rows reach the request in different states.
    if (current == "-") {
      fresh.loop("Run Right", "Walking");
      fresh.say("_customBlock_ClearCat");
    } else if (!current.empty()) {
      fresh.loop("Run Right", current);
    }
    fresh.loop("Walk Right", c.requested);
    EXPECT_EQ(fresh.animation() == "Walk Right", c.accepted);
    // Comparing two truths checks both outcomes: for "Walking" over "Running" the category stays
    // "Running", so both sides are false.
    EXPECT_EQ(toText(fresh.say("_customBlock_GetCat")) == c.requested, c.accepted);
  }
}

TEST_F(AnimationManagerTest, NoDefaultAnimationBeforeTheFirstRequest) {
  scene.step(5);
  EXPECT_EQ(animation(), "Idle Right");  // the type's own default, not the left default
  EXPECT_EQ(say("_customBlock_GetCat"), Value(std::string()));
}

TEST_F(AnimationManagerTest, ClearingOnlyTheCurrentCategoryBringsBackTheDefault) {
  loop("Run Right", "Running");
  say("_customBlock_ClearAnimCat", {"Jumping"});
  scene.step();
  EXPECT_EQ(animation(), "Run Right");
  EXPECT_EQ(say("_customBlock_GetCat"), Value("Running"));

  say("_customBlock_ClearAnimCat", {"Running"});
  EXPECT_TRUE(say("_customBlock_GetCat").isNull());
  scene.step();
  EXPECT_EQ(animation(), "Idle Left");  // "Facing Right?" never written faces left
  scene.hero()->setActorValue("Facing Right?", "true");
  scene.step();
  EXPECT_EQ(animation(), "Idle Right");

  // With the category cleared, "Walking" is accepted, although the table shows it losing to
  // "Running".
  loop("Walk Left", "Walking");
  EXPECT_EQ(animation(), "Walk Left");
  EXPECT_TRUE(isTrue(say("_customBlock_CategorySameAs", {"Walking"})));
}

TEST_F(AnimationManagerTest, AOneShotAnimationHoldsOffEveryLoopingRequestUntilItEnds) {
  loop("Walk Right", "Walking");
  say("_customBlock_PlayOnce", {"Death"});
  EXPECT_EQ(animation(), "Death");
  // The table lets "Ground Pounding" replace "Walking", so only the one-shot can be what refuses
  // it here.
  loop("Pound Right", "Ground Pounding");
  EXPECT_EQ(animation(), "Death");
  const int steps =
      scene.stepUntil([&] { return !isTrue(scene.heroAttribute("Animation Manager", "Playing One Time?")); }, 50);
  ASSERT_GT(steps, 0);
  // At 10 ms a step, 100 ms is 10 steps; the bound of 9 allows for one already begun.
  EXPECT_GE(steps, 9);  // the one frame lasts 100 ms
  loop("Pound Right", "Ground Pounding");
  EXPECT_EQ(animation(), "Pound Right");
}

}  // namespace
}  // namespace dx::testing
