/*
 * Checks how the hero's health script settles hits, deaths, hazards and health kits. Each test
 * builds a mission through healthSpec, steps the scene and reads the outcome from game attributes,
 * sounds, events, actors and scene switches. A step is 10 ms, so the step counts stand for the
 * script's delays, and changing a delay means changing the counts that straddle it.
 */
#include <gtest/gtest.h>

#include <string>

#include "scripts/hero/Design_682_682_HealthManagerHero.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

ScriptUse healthUse(double initial = 5) {
  return scriptUse("Design_682_682_HealthManagerHero", "HealthManager_Hero", {{"Initial Health", initial}});
}

SceneDesc healthSpec(double initial, std::vector<PlacedActor> actors,
                     std::vector<std::pair<std::string, Value>> attributes = {}) {
  SceneDesc layout = combatMission({healthUse(initial)});
  layout.actors.insert(layout.actors.end(), actors.begin(), actors.end());
  layout.gameAttributes.insert(layout.gameAttributes.end(), attributes.begin(), attributes.end());
  return layout;
}

// The cast to a reference throws if the behaviour has another type, so a mismatch fails the test
// instead of yielding a null pointer.
Design_682_682_HealthManagerHero& health(SceneHarness& scene) {
  return dynamic_cast<Design_682_682_HealthManagerHero&>(scene.heroBehaviour("HealthManager_Hero"));
}

struct DamageCase {
  bool vest, easy;
  double left;  // of 5 after one hit of the default 0.5
};

TEST(HeroHealth, OneHitTakesDamageByDifficultyAndArmourThenBlocksFor200ms) {
  // Hard doubles the 0.5 and the vest halves the result: hard alone takes 1 and leaves 4, hard
  // with the vest takes 0.5, and easy with the vest takes 0.25 and leaves 4.75.
  const DamageCase cases[] = {{false, false, 4.0}, {false, true, 4.5}, {true, false, 4.5}, {true, true, 4.75}};
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(std::string("vest ") + (c.vest ? "on" : "off") + ", " + (c.easy ? "easy" : "hard"));
    SceneHarness scene(healthSpec(5, {placed(2, kEnemy, 100, 100)}, {{"VestX", c.vest}, {"DifficultyEasy", c.easy}}));
    scene.step(2);
    EXPECT_DOUBLE_EQ(scene.game("PlayerHealth").number(), c.left);
    scene.step(18);  // the contact lasts, but the hit is still being settled
    EXPECT_DOUBLE_EQ(scene.game("PlayerHealth").number(), c.left);
    // The event comes when the 200 ms block ends, not at the hit, so there is none by step 20 and
    // one by step 22.
    EXPECT_EQ(scene.eventCount("UpdatePlayer"), 0);
    scene.step(2);
    EXPECT_EQ(scene.eventCount("UpdatePlayer"), 1);
    EXPECT_LT(scene.game("PlayerHealth").number(), c.left) << "the next hit after the block";
  }
}

TEST(HeroHealth, HeroDiesAtTheFirstHitThatFindsTheHealthUsedUpArmourOrNot) {
  for (bool vest : {false, true}) {
    SCOPED_TRACE(vest ? "with the armour" : "without");
    // A health of 0.1 already counts as used up, while the 0.5 of the next test does not.
    SceneHarness scene(healthSpec(0.1, {placed(2, kEnemy, 100, 100)}, {{"VestX", vest}}));
    scene.step(2);
    EXPECT_EQ(scene.game("LivesLost"), Value(1));
    EXPECT_TRUE(scene.engine().isTransitioning());
    EXPECT_DOUBLE_EQ(scene.game("PlayerHealth").number(), 0.1) << "not written at a death";
    scene.step(20);  // the 0.2 s fade-out
    EXPECT_EQ(scene.switches().size(), 1u) << "the mission restarted";
    scene.step(10);
    EXPECT_EQ(scene.game("LivesLost"), Value(1)) << "no death during the fade-in";
  }
}

TEST(HeroHealth, HitsBelowZeroLeaveTheHeroAliveUntilTheNextHit) {
  SceneHarness scene(healthSpec(0.5, {placed(2, kEnemy, 100, 100)}));
  scene.step(2);
  // The hard hit of 1 is taken from 0.5 without stopping at zero.
  EXPECT_DOUBLE_EQ(scene.game("PlayerHealth").number(), -0.5);
  EXPECT_EQ(scene.game("LivesLost"), Value(0));
  // Step 23 lies past the 200 ms block, so the lasting contact lands a second hit, which finds the
  // health below zero.
  scene.step(21);
  EXPECT_EQ(scene.game("LivesLost"), Value(1));
}

TEST(HeroHealth, ElevatorAndWaterEachCostOneLifeOnce) {
  {
    SceneHarness scene(healthSpec(5, {}));
    scene.step();
    scene.hero()->shout("_customEvent_ElevatorKill");
    // The second shout comes before any step, while the first death is still under way, and must
    // not cost another life.
    scene.hero()->shout("_customEvent_ElevatorKill");
    EXPECT_EQ(scene.game("LivesLost"), Value(1));
    scene.step(21);
    EXPECT_EQ(scene.switches().size(), 1u);
  }
  {
    SceneHarness scene(healthSpec(5, {placed(2, kWater, 90, 100)}));
    scene.step(50);
    EXPECT_EQ(scene.game("LivesLost"), Value(1)) << "one life for every report of the contact";
    EXPECT_FALSE(scene.hero()->isDrawingEnabled());
    EXPECT_EQ(scene.played(), std::vector<int>{1226});
    // The life is counted well before the restart: no fade has begun at step 50, one is running by
    // step 102, and the switch follows 20 steps later.
    EXPECT_FALSE(scene.engine().isTransitioning());
    scene.step(52);
    EXPECT_TRUE(scene.engine().isTransitioning());
    EXPECT_EQ(scene.game("LivesLost"), Value(1));
    scene.step(20);
    EXPECT_EQ(scene.switches().size(), 1u);
  }
}

TEST(HeroHealth, SawStopsTheHeroSpraysBloodAndRestartsTwoSecondsLater) {
  SceneHarness scene(healthSpec(5, {placed(2, kSaw, 100, 100)}));
  scene.step(2);
  EXPECT_EQ(scene.hero()->getAnimation(), "Death");
  EXPECT_EQ(scene.played(), std::vector<int>{1178});
  scene.step(40);
  // By step 42, or 420 ms, two sprays have come, which makes 2 * 8 = 16 drops.
  EXPECT_EQ(scene.actorsOfType(kBlood).size(), 16u) << "8 drops every 200 ms";
  // Unlike water, the saw costs the life only when the restart begins, about 2 s after the
  // contact.
  EXPECT_EQ(scene.game("LivesLost"), Value(0));
  scene.step(160);
  EXPECT_EQ(scene.game("LivesLost"), Value(1));
  EXPECT_TRUE(scene.engine().isTransitioning());
}

TEST(HeroHealth, HealthKitRefillsBelowFiveAndStaysOtherwise) {
  struct Case {
    double initial, before, after;
    bool kitTaken;
  };
  // A kit sets the health to the initial value rather than adding to it, so with an initial 3 a
  // health of 4.9 becomes 3.
  const Case cases[] = {{5, 2, 5, true}, {3, 4.9, 3, true}, {5, 5, 5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("health " + std::to_string(c.before));
    SceneDesc layout = healthSpec(c.initial, {placed(2, kHealthKit, 300, 100)});
    SceneHarness scene(layout);
    scene.step();
    health(scene)._Health = c.before;
    // The kit lies at x = 300, out of reach until this move, so the health set above is what the
    // contact finds.
    scene.hero()->setX(300);
    scene.step(2);
    EXPECT_DOUBLE_EQ(health(scene)._Health, c.after);
    EXPECT_EQ(scene.actorsOfType(kHealthKit).empty(), c.kitTaken);
  }
}

TEST(HeroHealth, LowHealthWarnsEveryHalfSecond) {
  SceneHarness scene(healthSpec(1.0, {}));
  scene.step(100);
  // 100 steps are one second, which holds two warnings half a second apart.
  EXPECT_EQ(scene.played(), (std::vector<int>{1144, 1144}));
}

TEST(HeroHealth, EnemyProjectileIsRemovedOnlyWhenItHits) {
  SceneHarness scene(healthSpec(5, {placed(2, kEnemyShot, 100, 100), placed(3, kEnemyShot, 300, 100)}));
  scene.step(2);
  EXPECT_EQ(scene.actorsOfType(kEnemyShot).size(), 1u);
  // The first projectile hit within the last two steps, so this contact falls inside the 200 ms
  // block and the projectile must stay.
  scene.actorsOfType(kEnemyShot)[0]->setX(104);  // arrives while the hit is settled
  scene.step(2);
  EXPECT_EQ(scene.actorsOfType(kEnemyShot).size(), 1u);
}

}  // namespace
}  // namespace dx::testing
