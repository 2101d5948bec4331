/*
 * Checks when the hero counts as standing, first with hand-made collisions and then with a real
 * fall. The table test builds a floating hero for each row, hands its ground behaviour a Collision
 * directly and steps once, because the answer is read from the hero's "On Ground?" value after the
 * step. The second test leaves the collisions to the physics, with a floor under the hero.
 */
#include <gtest/gtest.h>

#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "scripts/hero/Design_500_500_OnGround.h"
#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

constexpr int kEnemyType = 2004;  // a box in collision group 4, well away from the hero

// The enemy is in every scene so that a row can name it as the other actor; static and far off, it
// stays out of the hero's own contacts.
SceneDesc groundSpec(bool floor) {
  SceneDesc layout = heroMission({onGroundUse()}, floor);
  ActorType enemy;
  enemy.id = kEnemyType;
  enemy.group = 4;
  enemy.body.kind = BodyDef::Kind::Static;
  ShapeDef box;
  box.w = box.h = 16;
  enemy.shapes = {box};
  layout.types.push_back(enemy);
  layout.actors.push_back(placed(2, kEnemyType, 800, 40));
  return layout;
}

struct GroundCase {
  const char* name;
  double normalY;
  bool fromBottom, sensor, tile, withEnemy, limitToTiles;
  Value excluded;  // null: no exclusions
  bool ground;
};

TEST(OnGround, OneStepOfCollisionsPublishesOneValue) {
  // name, normal y, from bottom, sensor, tile, other is the enemy, limit to tiles, excluded, ground
  const GroundCase cases[] = {
      {"floor", 1, false, false, false, false, false, {}, true},
      {"ceiling", -1, false, false, false, false, false, {}, true},
      {"barely down", 0.05, false, false, false, false, false, {}, true},
      {"barely up", -0.05, false, false, false, false, false, {}, false},
      {"wall", 0.04, false, false, false, false, false, {}, false},
      {"wall touched at the feet", 0.04, true, false, false, false, false, {}, true},
      {"sensor underfoot", 1, true, true, false, false, false, {}, false},
      {"actor while limited to tiles", 1, false, false, false, true, true, {}, false},
      {"tile while limited to tiles", 1, false, false, true, false, true, {}, true},
      {"excluded group as text", 1, true, false, false, true, false, "4", false},
      {"excluded group as number", 1, false, false, false, true, false, 4, false},
      {"exclusion of another group", 1, false, false, false, true, false, "27", true},
  };

  // A new scene for each row keeps the limits and exclusions of one row from reaching the next.
  // The threshold lies between a downward 0.04, which is a wall, and 0.05, which is ground.
  for (const GroundCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness scene(groundSpec(false));
    auto& ground = scene.heroBehaviour<Design_500_500_OnGround>("On Ground");
    ground._LimitToTiles = c.limitToTiles;
    if (!c.excluded.isNull()) ground._ExcludedGroups.get()->push_back(c.excluded);
    Collision hit;
    hit.thisActor = scene.hero();
    if (c.withEnemy) {
      hit.otherActor = scene.engine().getActor(2);
      hit.otherShape = &scene.engine().resources().type(kEnemyType)->shapes[0];
      hit.otherShapeGroup = 4;
    }
    hit.thisFromBottom = c.fromBottom;
    hit.thisCollidedWithSensor = c.sensor;
    hit.thisCollidedWithTile = c.tile;
    // The sensor row carries no contact point, only the feet flag, and its sensor flag must
    // overrule that.
    if (!c.sensor) hit.points.push_back(ContactPoint{0, 0, 0, c.normalY});
    ground.onCollision(hit);
    ground.onCollision(hit);  // several collisions in a step still publish one value
    scene.step();
    EXPECT_EQ(scene.heroValue("On Ground?"), Value(c.ground));
    scene.step();
    // No collision is handed over before this step, so a remembered one would keep the value true.
    EXPECT_EQ(scene.heroValue("On Ground?"), Value(false));  // the next step saw nothing
  }
}

TEST(OnGround, AHeroDroppedOnTheFloorStandsOnItAndIsAirborneWhileFalling) {
  SceneDesc layout = groundSpec(true);
  heroPlacement(layout).y = 200;
  SceneHarness scene(layout);
  // Null, not false, until the first step publishes something.
  EXPECT_TRUE(scene.heroValue("On Ground?").isNull());
  scene.step(5);
  EXPECT_EQ(scene.heroValue("On Ground?"), Value(false));
  ASSERT_GT(scene.stepUntil([&] { return scene.heroFlag("On Ground?"); }, 200), 0);
  scene.step(50);
  EXPECT_TRUE(scene.heroFlag("On Ground?"));  // a lasting contact is reported every step
  EXPECT_NEAR(scene.hero()->getY(), kFloorTop - kHeroHeight, 0.5);
}

}  // namespace
}  // namespace dx::testing
