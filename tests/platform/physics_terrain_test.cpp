// How the terrain is cut into boxes, what a body crossing a cut sees, and the group filter for
// group ids of every size.
#include <gtest/gtest.h>

#include <vector>

#include "platform/physics/physics.h"
#include "support/physics_records.h"

namespace dx {
namespace {

// Cols [c0, c1] × rows [r0, r1], all solid.
struct Block {
  int c0, c1, r0, r1;
};

SceneData sceneOf(const std::vector<Block>& blocks) {
  SceneData scene;
  TileLayer layer;
  for (const Block& b : blocks)
    for (int row = b.r0; row <= b.r1; ++row)
      for (int col = b.c0; col <= b.c1; ++col) layer.tiles.push_back(Tile{col, row, true, 0});
  scene.tileLayers.push_back(layer);
  return scene;
}

using dx::testing::collisionsOf;

ActorType slidingBox(int group) {
  ActorType type;
  type.id = 100 + group;
  type.group = group;
  type.body.kind = BodyDef::Kind::Dynamic;
  type.body.fixedRotation = true;
  return type;
}

TEST(PhysicsTerrainBoxes, RunsJoinDownwardsAndLongRunsAreCut) {
  struct Case {
    const char* name;
    std::vector<Block> blocks;
    int boxes;
  };
  const Case cases[] = {
      {"a wall of five stacked tiles", {{3, 3, 0, 4}}, 1},
      {"thick ground", {{0, 9, 5, 8}}, 1},
      {"an L: the wall and the floor below it differ in width", {{0, 0, 0, 3}, {0, 4, 4, 4}}, 2},
      {"a gap row splits a column", {{2, 2, 0, 1}, {2, 2, 3, 4}}, 2},
      {"a floor of 130 tiles is cut twice", {{0, 129, 10, 10}}, 3},
      {"thick ground of 100 tiles is cut once, each piece a full block", {{0, 99, 10, 12}}, 2},
      {"rows of a different start do not join", {{0, 3, 0, 0}, {1, 4, 1, 1}}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world(GameData{});
    world.addTerrain(sceneOf(c.blocks));
    EXPECT_EQ(world.terrainBoxCount(), c.boxes);
  }
}

// A box gliding along a floor across the cut at column 64 (x 1024): while it stands on both
// pieces it still gets one floor record a step, never a side flag, and it keeps its speed.
TEST(PhysicsTerrainBoxes, BoxGlidesAcrossACutInTheFloor) {
  GameData game;
  game.collidingGroups = {{0, kTerrainGroup}};
  PhysicsWorld world(game);
  world.setGravity(0, 50);
  world.addTerrain(sceneOf({{0, 129, 10, 11}}));  // top at y 160
  ASSERT_EQ(world.terrainBoxCount(), 3);

  ActorType type = slidingBox(0);
  BodyId box = world.createBody(1, type, 900, 144, 16, 16);  // resting on the floor
  world.setVelocity(box, 20, 0);                             // 200 px/s, past the cut in ~0.7 s
  for (int i = 0; i < 120; ++i) {
    world.step();
    std::vector<Collision> hits = collisionsOf(world, 1);
    ASSERT_EQ(hits.size(), 1u) << "step " << i << " at x " << world.left(box);
    EXPECT_TRUE(hits[0].thisFromBottom) << "step " << i;
    EXPECT_FALSE(hits[0].thisFromLeft || hits[0].thisFromRight) << "step " << i;
    ASSERT_NEAR(world.xVelocity(box), 20, 1e-3) << "step " << i << " at x " << world.left(box);
  }
  EXPECT_GT(world.left(box), 1100);
  EXPECT_NEAR(world.top(box), 144, 0.2);
}

TEST(PhysicsGroupFilter, SmallAndLargeGroupIdsPairAsListed) {
  struct Case {
    int fallingGroup;
    bool landsOnTerrain;
  };
  GameData game;
  game.collidingGroups = {{kTerrainGroup, 3}, {200, kTerrainGroup}, {kTerrainGroup, 63}};
  const Case cases[] = {{3, true}, {200, true}, {63, true}, {64, false}, {2, false}, {100, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fallingGroup);
    PhysicsWorld world(game);
    world.setGravity(0, 50);
    world.addTerrain(sceneOf({{0, 9, 10, 10}}));
    ActorType type = slidingBox(c.fallingGroup);
    BodyId box = world.createBody(1, type, 40, 100, 16, 16);
    bool touched = false;
    for (int i = 0; i < 100; ++i) {
      world.step();
      touched = touched || !collisionsOf(world, 1).empty();
    }
    EXPECT_EQ(touched, c.landsOnTerrain);
    if (c.landsOnTerrain)
      EXPECT_NEAR(world.top(box), 144, 0.2);
    else
      EXPECT_GT(world.top(box), 200);
  }
}

}  // namespace
}  // namespace dx
