/*
 * These tests drive a PhysicsWorld step by step and compare the contact records, positions and
 * velocities it gives back with values worked out by hand. Small helpers build actor types, tile
 * rows and scenes; a test creates bodies from them, steps the world, then reads the records by
 * owner number. Positions and sizes go in as pixels, while velocities, gravity and contact points
 * use units of 10 px, and the expected numbers rest on steps of 0.01 s. Gravity is set by the
 * tests that need falling; the others count on a world that starts without it.
 */
#include "platform/physics/physics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "support/physics_records.h"

namespace dx {
namespace {

// Groups used here: 0 hero, 1 terrain, 4/27 enemy shapes, 7 a group that touches nothing,
// 20 hero bullets, 50 a water-like sensor.
GameData testGame() {
  GameData game;
  // The bullet's pairs are written both ways round, {20, 4} and {27, 20}, and the shield test
  // expects a hit from each, so the order inside a pair must not matter.
  game.collidingGroups = {{0, 1}, {4, 1}, {1, 20}, {20, 4}, {27, 20}, {0, 50}};
  return game;
}

// The type has no shapes of its own, so tests that use it unchanged get a box of the size passed
// to createBody. Types of one group share an id; bodies are told apart by the owner number
// instead.
ActorType boxType(int group, BodyDef::Kind kind = BodyDef::Kind::Dynamic) {
  ActorType type;
  type.id = 100 + group;
  type.group = group;
  type.body.kind = kind;
  // Keeps the box upright, so that the side it lands on and its top edge stay predictable.
  type.body.fixedRotation = true;
  return type;
}

// A floor of 16 px tiles on row 10 (its top edge at y = 160), columns [from, to].
TileLayer floorRow(int from, int to, int row = 10) {
  TileLayer layer;
  // Both ends are included: 0 to 19 gives 20 tiles, or x 0 to 320 px. A from beyond to gives an
  // empty layer.
  for (int col = from; col <= to; ++col) layer.tiles.push_back(Tile{col, row, true, 0});
  return layer;
}

SceneData sceneWith(std::vector<TileLayer> layers) {
  SceneData scene;
  scene.tileLayers = std::move(layers);
  return scene;
}

using dx::testing::collisionsOf;

class PhysicsTest : public ::testing::Test {
 protected:
  PhysicsTest() : world(testGame()) {}

  // Steps until the owner has a record, at most maxSteps; returns the steps taken.
  std::optional<int> stepUntilContact(int owner, int maxSteps = 300) {
    // The check comes after each step, so the result counts from 1, and the default limit covers 3
    // s of game time. A contact that never comes gives nullopt rather than an endless loop.
    for (int i = 1; i <= maxSteps; ++i) {
      world.step();
      if (!collisionsOf(world, owner).empty()) return i;
    }
    return std::nullopt;
  }

  PhysicsWorld world;
};

TEST_F(PhysicsTest, FallingBoxLandsOnTerrainWithBottomContact) {
  world.setGravity(0, 50);
  world.addTerrain(sceneWith({floorRow(0, 19)}));
  ActorType type = boxType(0);
  BodyId box = world.createBody(1, type, 40, 100, 16, 16);

  // The box's bottom starts at 116 px, 4.4 units above the floor. At 50 units/s² the fall takes
  // about 0.42 s, some 42 steps, well inside the limit.
  ASSERT_TRUE(stepUntilContact(1).has_value());
  std::vector<Collision> hits = collisionsOf(world, 1);
  ASSERT_EQ(hits.size(), 1u);
  const Collision& hit = hits[0];
  EXPECT_TRUE(hit.thisFromBottom);
  EXPECT_TRUE(hit.otherFromTop);
  EXPECT_FALSE(hit.thisFromLeft || hit.thisFromRight || hit.thisFromTop);
  // The flag describes what this actor hit, not what it is: the box hit a tile, while the terrain
  // hit an ordinary body, so the next flag is false.
  EXPECT_TRUE(hit.thisCollidedWithTile);
  EXPECT_FALSE(hit.otherCollidedWithTile);
  EXPECT_FALSE(hit.thisCollidedWithSensor);
  EXPECT_EQ(hit.otherShape, world.tileShape());
  EXPECT_EQ(hit.otherShapeGroup, kTerrainGroup);
  // The group follows the shape and not the body asked: the box's handle with the tile shape still
  // gives the terrain group.
  EXPECT_EQ(world.groupOf(box, hit.otherShape), kTerrainGroup);
  ASSERT_FALSE(hit.points.empty());
  for (const ContactPoint& p : hit.points) {
    // The normal points from this actor towards the other one and y grows downwards, so a box
    // standing on a floor sees +1.
    EXPECT_NEAR(p.normalY, 1, 1e-6);
    EXPECT_NEAR(p.y, 16.0, 0.05);  // the floor's top, in physics units
    // The box spans 40 to 56 px, or 4.0 to 5.6 units, with 0.1 of slack at each end.
    EXPECT_GE(p.x, 3.9);
    EXPECT_LE(p.x, 5.7);
  }

  // The terrain side sees the same contact mirrored.
  ASSERT_FALSE(world.contacts().empty());
  const RawContact& raw = world.contacts()[0];
  EXPECT_EQ(raw.ownerB, kTerrainOwner);
  // Passing false builds the record as side B sees it. Sides and normals come from the raw
  // contact, so the remaining arguments can stay empty here.
  Collision terrainSide = PhysicsWorld::makeCollision(raw, false, {}, {});
  EXPECT_TRUE(terrainSide.thisFromTop);
  EXPECT_TRUE(terrainSide.otherFromBottom);
  EXPECT_TRUE(terrainSide.otherCollidedWithTile);
  EXPECT_NEAR(terrainSide.points[0].normalY, -1, 1e-6);

  // One more second lets the landing settle; the top then rests at 160 - 16 = 144 px.
  for (int i = 0; i < 100; ++i) world.step();
  EXPECT_NEAR(world.top(box), 144, 0.2);
  EXPECT_NEAR(world.left(box), 40, 1e-3);
  EXPECT_NEAR(world.yVelocity(box), 0, 0.01);
}

TEST_F(PhysicsTest, LastingContactIsReportedInEveryStepEvenAsleep) {
  world.setGravity(0, 50);
  world.addTerrain(sceneWith({floorRow(0, 19)}));
  ActorType type = boxType(0);
  world.createBody(1, type, 40, 140, 16, 16);
  ASSERT_TRUE(stepUntilContact(1).has_value());
  // Long enough for Box2D to put the resting box to sleep (half a second of rest).
  for (int i = 0; i < 150; ++i) {
    world.step();
    std::vector<Collision> hits = collisionsOf(world, 1);
    // Box2D's solver skips sleeping bodies, so records drawn from solver activity alone would stop
    // here. A resting actor must still be told that it stands on the floor.
    ASSERT_EQ(hits.size(), 1u) << "step " << i;
    EXPECT_TRUE(hits[0].thisFromBottom) << "step " << i;
  }
}

TEST_F(PhysicsTest, SensorReportsButLetsTheBoxFallThrough) {
  world.setGravity(0, 50);
  world.addTerrain(sceneWith({floorRow(0, 19)}));
  ActorType water = boxType(50, BodyDef::Kind::Static);
  ShapeDef pool;
  pool.w = 64;
  pool.h = 16;
  pool.sensor = true;
  water.shapes = {pool};
  world.createBody(2, water, 0, 100, 64, 16);
  ActorType type = boxType(0);
  BodyId box = world.createBody(1, type, 20, 60, 16, 16);

  bool sawSensor = false;
  for (int i = 0; i < 200; ++i) {
    world.step();
    for (const Collision& hit : collisionsOf(world, 1)) {
      // Floor contacts turn up in the same list once the box has landed; they have points and
      // sides, so they must not reach the sensor checks.
      if (!hit.thisCollidedWithSensor) continue;
      sawSensor = true;
      EXPECT_TRUE(hit.points.empty());
      EXPECT_FALSE(hit.thisFromBottom || hit.thisFromTop || hit.thisFromLeft || hit.thisFromRight);
      // The pool sets no group on its shape, so the group of its actor type is the one reported.
      EXPECT_EQ(hit.otherShapeGroup, 50);
    }
  }
  EXPECT_TRUE(sawSensor);
  EXPECT_NEAR(world.top(box), 144, 0.2);  // passed the pool and rests on the floor
}

TEST_F(PhysicsTest, GroupsThatDoNotCollideNeverReportAndPassThrough) {
  world.setGravity(0, 50);
  world.addTerrain(sceneWith({floorRow(0, 19)}));
  ActorType ghost = boxType(7);
  BodyId box = world.createBody(1, ghost, 40, 120, 16, 16);
  ActorType hero = boxType(0);
  world.createBody(2, hero, 40, 100, 16, 16);  // overlaps the ghost's path, group 0 ↔ 7 unpaired
  for (int i = 0; i < 200; ++i) {
    world.step();
    ASSERT_TRUE(collisionsOf(world, 1).empty()) << "step " << i;
  }
  // The floor covers y 160 to 176, so a top beyond 200 is clear of it. Two seconds of free fall
  // cover about 1000 px, which leaves plenty of margin.
  EXPECT_GT(world.top(box), 200);
}

TEST_F(PhysicsTest, PerShapeGroupIsReportedForTheShapeThatWasHit) {
  // Shield (group 4) on the left half, weak spot (group 27) on the right half.
  ActorType beast = boxType(4, BodyDef::Kind::Static);
  ShapeDef shield;
  shield.w = 16;
  shield.h = 32;
  shield.group = 4;
  // The copy keeps the shield's size, so the halves meet without a gap: with the body at x 100,
  // the shield covers 100 to 116 and the weak spot 116 to 132.
  ShapeDef weakSpot = shield;
  weakSpot.x = 16;
  weakSpot.group = 27;
  beast.shapes = {shield, weakSpot};

  struct Case {
    double bulletLeft, vx;
    int expectedGroup;
    bool hitsBeastLeftSide;
  };
  // At 60 units/s a shot moves 6 px per step. The first has 92 px to go, about 16 steps; the
  // second goes from 180 back to 132, 8 steps. Both fit in the 100 steps below.
  for (const Case& c : {Case{0, 60, 4, true}, Case{180, -60, 27, false}}) {
    SCOPED_TRACE(c.expectedGroup);
    // Each case has its own world, so the first shot and its target cannot disturb the second.
    PhysicsWorld w(testGame());
    BodyId beastBody = w.createBody(2, beast, 100, 100, 32, 32);
    ActorType bullet = boxType(20);
    bullet.body.bullet = true;
    bullet.body.ignoreGravity = true;
    BodyId shot = w.createBody(1, bullet, c.bulletLeft, 110, 8, 4);
    w.setVelocity(shot, c.vx, 0);

    std::optional<Collision> hit;
    for (int i = 0; i < 100 && !hit; ++i) {
      w.step();
      std::vector<Collision> hits = collisionsOf(w, 1);
      if (!hits.empty()) hit = hits[0];
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->otherShapeGroup, c.expectedGroup);
    EXPECT_EQ(hit->thisShapeGroup, 20);
    EXPECT_EQ(w.groupOf(beastBody, hit->otherShape), c.expectedGroup);
    // The record points at the very shape inside the caller's type, not at a copy. The type must
    // therefore outlive the body, and its shape list must not be reallocated meanwhile.
    EXPECT_EQ(hit->otherShape, c.expectedGroup == 4 ? &beast.shapes[0] : &beast.shapes[1]);
    EXPECT_EQ(hit->otherFromLeft, c.hitsBeastLeftSide);
    EXPECT_EQ(hit->otherFromRight, !c.hitsBeastLeftSide);
    EXPECT_EQ(hit->thisFromRight, c.hitsBeastLeftSide);
    EXPECT_FALSE(hit->points.empty());
  }
}

TEST_F(PhysicsTest, WallAndFloorOfOneCornerAreSeparateRecords) {
  world.setGravity(0, 50);
  TileLayer layer = floorRow(0, 19);
  // The wall covers x 192 to 208 and y 112 to 160. Its tiles are stacked, so they do not merge
  // into one run, yet the box may still get no more than one wall record.
  for (int row = 7; row <= 9; ++row) layer.tiles.push_back(Tile{12, row, true, 0});
  world.addTerrain(sceneWith({layer}));
  ActorType type = boxType(0);
  // 12 px high, so that it stays clear of the wall tile above the one it pushes against.
  BodyId box = world.createBody(1, type, 150, 148, 16, 12);  // right edge 166, wall from 192

  int bothSeen = 0;
  for (int i = 0; i < 100; ++i) {
    // The wall stops the box, so the sideways speed is set again before each step to keep it
    // pressed there. The vertical speed is passed back unchanged, or gravity's effect would be
    // lost. At 1 px per step the 26 px gap closes after about 26 steps, leaving some 70 to count.
    world.setVelocity(box, 10, world.yVelocity(box));
    world.step();
    std::vector<Collision> hits = collisionsOf(world, 1);
    auto count = [&](bool Collision::*flag) {
      return std::count_if(hits.begin(), hits.end(), [&](const Collision& h) { return h.*flag; });
    };
    ASSERT_LE(hits.size(), 2u);
    if (count(&Collision::thisFromBottom) == 1 && count(&Collision::thisFromRight) == 1) ++bothSeen;
  }
  EXPECT_GT(bothSeen, 10);
  for (const Collision& hit : collisionsOf(world, 1))
    if (hit.thisFromRight) {
      EXPECT_TRUE(hit.otherFromLeft && !hit.thisFromBottom);
    }
}

TEST_F(PhysicsTest, BoxAcrossTwoTileRunsGetsOneRecordWithAllPoints) {
  world.setGravity(0, 50);
  world.addTerrain(sceneWith({floorRow(0, 4), floorRow(6, 10)}));
  EXPECT_EQ(world.terrainBoxCount(), 2);
  ActorType type = boxType(0);
  world.createBody(1, type, 72, 140, 32, 16);  // spans the gap at x 80..96
  ASSERT_TRUE(stepUntilContact(1).has_value());
  // A first touch may not yet have all its points, so a few more steps let the box settle on both
  // runs.
  for (int i = 0; i < 5; ++i) world.step();
  std::vector<Collision> hits = collisionsOf(world, 1);
  ASSERT_EQ(hits.size(), 1u);
  // Two points come from each run. The runs end at 80 and start again at 96 px, and the box spans
  // 72 to 104, so the points lie near 7.2, 8.0, 9.6 and 10.4 units.
  ASSERT_EQ(hits[0].points.size(), 4u);
  auto [lo, hi] = std::minmax_element(hits[0].points.begin(), hits[0].points.end(),
                                      [](const ContactPoint& a, const ContactPoint& b) { return a.x < b.x; });
  EXPECT_LT(lo->x, 8.0);
  EXPECT_GT(hi->x, 9.6);
}

TEST(PhysicsTerrain, MergesHorizontalRunsAcrossLayers) {
  PhysicsWorld world(testGame());
  TileLayer back = floorRow(0, 4, 0);
  TileLayer front = floorRow(3, 7, 0);          // overlaps the back layer's run
  front.tiles.push_back(Tile{9, 0, false, 0});  // decoration only
  front.tiles.push_back(Tile{0, 1, true, 0});
  front.tiles.push_back(Tile{2, 1, true, 0});  // a gap at column 1
  world.addTerrain(sceneWith({back, front}));
  // Row 0 gives one box, columns 0 to 7, as the overlap is joined and the decoration at column 9
  // is ignored. Row 1 gives two, split by its gap. Column 0 is solid in both rows but is not
  // merged downwards.
  EXPECT_EQ(world.terrainBoxCount(), 3);
}

TEST(PhysicsCollisionRecord, SideFlagsFollowTheNormal) {
  struct Case {
    double nx, ny;
    bool left, right, top, bottom;  // this actor's sides, for side A
  };
  // The normal runs from side A to side B, so (1, 0) means that A was hit on its right. A slanted
  // normal sets one flag, not two, and a zero normal sets none.
  const Case cases[] =
      {
          {0, 1, false, false, false, true},      {0, -1, false, false, true, false},
          {1, 0, false, true, false, false},      {-1, 0, true, false, false, false},
          {0.6, 0.8, false, false, false, true},  // steep enough to be floor: no side flag
          {-0.8, 0.6, true, false, false, false}, {0, 0, false, false, false, false},
      };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.nx << "," << c.ny);
    RawContact raw;
    raw.normalX = c.nx;
    raw.normalY = c.ny;
    raw.points = {{1, 2, c.nx, c.ny}};
    Collision a = PhysicsWorld::makeCollision(raw, true, {}, {});
    EXPECT_EQ(a.thisFromLeft, c.left);
    EXPECT_EQ(a.thisFromRight, c.right);
    EXPECT_EQ(a.thisFromTop, c.top);
    EXPECT_EQ(a.thisFromBottom, c.bottom);
    EXPECT_EQ(a.otherFromLeft, c.right);
    EXPECT_EQ(a.otherFromRight, c.left);
    EXPECT_EQ(a.otherFromTop, c.bottom);
    EXPECT_EQ(a.otherFromBottom, c.top);
    Collision b = PhysicsWorld::makeCollision(raw, false, {}, {});
    EXPECT_EQ(b.thisFromLeft, a.otherFromLeft);
    EXPECT_EQ(b.thisFromRight, a.otherFromRight);
    EXPECT_EQ(b.thisFromTop, a.otherFromTop);
    EXPECT_EQ(b.thisFromBottom, a.otherFromBottom);
    ASSERT_FALSE(b.points.empty());
    // Seen from side B the normal is reversed, but the contact point stays where it is.
    EXPECT_EQ(b.points[0].normalY, -c.ny);
    EXPECT_EQ(b.points[0].x, 1);
  }
}

TEST(PhysicsMotion, PushAndImpulseGiveTheStatedVelocityChange) {
  struct Case {
    const char* name;
    bool impulse;
    double mass, dx, dy, magnitude, expectVx, expectVy;
  };
  const Case cases[] = {
      {"push right, mass 1", false, 1, 1, 0, 5, 0.05, 0},
      {"push diagonal is normalised, mass 2", false, 2, 3, 4, 10, 0.03, 0.04},
      {"impulse up, mass 1", true, 1, 0, -7, 2, 0, -2},
      {"impulse diagonal is normalised, mass 2", true, 2, 3, 4, 10, 3, 4},
      {"zero direction does nothing", true, 1, 0, 0, 10, 0, 0},
  };
  // A push is a force over one step: 10 along (3, 4) becomes (6, 8), and divided by mass 2 and
  // times 0.01 s gives (0.03, 0.04). An impulse leaves out the time and gives (3, 4). A zero
  // direction cannot be normalised and must leave the speed at 0 rather than turn it into NaN.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsWorld world(testGame());
    ActorType type = boxType(0);
    type.body.mass = c.mass;
    // The box measures 2 by 1 units. If its area set the mass, the first case would reach 0.025
    // instead of 0.05, so the mass stated in the type must win.
    BodyId body = world.createBody(1, type, 0, 0, 20, 10);  // area-based mass would be 2
    if (c.impulse)
      world.applyImpulse(body, c.dx, c.dy, c.magnitude);
    else
      world.push(body, c.dx, c.dy, c.magnitude);
    world.step();
    EXPECT_NEAR(world.xVelocity(body), c.expectVx, 1e-5);
    EXPECT_NEAR(world.yVelocity(body), c.expectVy, 1e-5);
    world.step();  // a push lasts one step only
    EXPECT_NEAR(world.xVelocity(body), c.expectVx, 1e-5);
    EXPECT_NEAR(world.yVelocity(body), c.expectVy, 1e-5);
  }
}

TEST(PhysicsMotion, SetLeftTopMovesAtOnceAndResetsSpeedOnRequest) {
  for (bool reset : {false, true}) {
    SCOPED_TRACE(reset);
    PhysicsWorld world(testGame());
    ActorType type = boxType(0);
    BodyId body = world.createBody(1, type, 10, 20, 16, 24);
    EXPECT_DOUBLE_EQ(world.left(body), 10);
    EXPECT_DOUBLE_EQ(world.top(body), 20);
    world.setVelocity(body, 0.3, -3);  // 0.3 has no exact float: it must still read back as set
    world.setLeftTop(body, 100.7, 50, reset, false);
    // The comparison is exact on purpose: 100.7 passed through a float would come back slightly
    // different and fail.
    EXPECT_EQ(world.left(body), 100.7);
    EXPECT_EQ(world.top(body), 50);
    EXPECT_EQ(world.xVelocity(body), reset ? 0 : 0.3);
    EXPECT_EQ(world.yVelocity(body), reset ? 0 : -3);
    world.step();
    EXPECT_NEAR(world.left(body), reset ? 100.7 : 100.73, 1e-4);  // 0.3 units/s = 0.03 px per step
  }
}

TEST(PhysicsMotion, MoveWithoutCollisionIsNotPushedOutThatStep) {
  for (bool noCollision : {false, true}) {
    SCOPED_TRACE(noCollision);
    PhysicsWorld world(testGame());
    world.addTerrain(sceneWith({floorRow(0, 19)}));
    ActorType type = boxType(0);
    BodyId body = world.createBody(1, type, 40, 0, 16, 16);
    world.setLeftTop(body, 40, 148, true, noCollision);  // 4 px into the floor
    world.step();
    EXPECT_FALSE(collisionsOf(world, 1).empty());  // reported either way
    // There is no gravity here, so a change of height can come only from the solver pushing the
    // overlapping box up and out of the floor.
    if (noCollision)
      EXPECT_NEAR(world.top(body), 148, 1e-4);
    else
      EXPECT_LT(world.top(body), 147.9);
  }
}

TEST(PhysicsMotion, GravityCanBeSwitchedOffPerBody) {
  PhysicsWorld world(testGame());
  world.setGravity(0, 50);
  ActorType type = boxType(0);
  ActorType floating = type;
  floating.body.ignoreGravity = true;
  BodyId falls = world.createBody(1, type, 0, 0, 16, 16);
  BodyId held = world.createBody(2, type, 100, 0, 16, 16);
  BodyId fromData = world.createBody(3, floating, 200, 0, 16, 16);
  world.setIgnoreGravity(held, true);
  for (int i = 0; i < 50; ++i) world.step();
  EXPECT_NEAR(world.yVelocity(falls), 25, 0.01);  // 50 units/s² for 0.5 s
  EXPECT_DOUBLE_EQ(world.top(held), 0);
  EXPECT_DOUBLE_EQ(world.top(fromData), 0);
  world.setIgnoreGravity(held, false);
  world.step();
  // A single step adds 50 × 0.01 = 0.5. A larger value would mean that gravity had been gathering
  // while it was switched off.
  EXPECT_NEAR(world.yVelocity(held), 0.5, 1e-4);
}

TEST(PhysicsBodies, NoBodyKindAndDestroyedBodiesAreInert) {
  PhysicsWorld world(testGame());
  world.setGravity(0, 50);
  world.addTerrain(sceneWith({floorRow(0, 19)}));
  ActorType menu = boxType(0, BodyDef::Kind::None);
  BodyId none = world.createBody(1, menu, 10, 10, 16, 16);
  // A type without a body gives an invalid handle. Callers may go on using it: setting does
  // nothing, speeds read as 0 and the group as -1.
  EXPECT_FALSE(none.valid());
  world.setVelocity(none, 3, 3);
  EXPECT_EQ(world.xVelocity(none), 0);
  EXPECT_EQ(world.groupOf(none, nullptr), -1);

  ActorType type = boxType(0);
  // The bottom edge lies exactly on the floor at 160, so contact comes within the two steps below
  // without a fall.
  BodyId box = world.createBody(2, type, 40, 144, 16, 16);
  world.step();
  world.step();
  ASSERT_FALSE(collisionsOf(world, 2).empty());
  world.destroyBody(box);
  world.step();
  EXPECT_TRUE(collisionsOf(world, 2).empty());
  EXPECT_EQ(world.left(box), 0);

  // A new body may reuse the slot; the old handle must not reach it.
  BodyId next = world.createBody(3, type, 300, 0, 16, 16);
  EXPECT_NE(next, box);
  // Destroying through the old handle a second time must do nothing, even if its slot now belongs
  // to the new body.
  world.destroyBody(box);
  EXPECT_DOUBLE_EQ(world.left(next), 300);
}

TEST(PhysicsBodies, MalformedContentIsLoggedAndSkipped) {
  std::vector<std::string> log;
  // The log is declared before the world because the callback holds a reference to it; locals are
  // destroyed in reverse order, so it outlives the world.
  PhysicsWorld world(testGame(), [&](const std::string& line) { log.push_back(line); });
  world.setGravity(0, 50);

  ActorType type = boxType(0);
  ShapeDef good;
  good.w = 16;
  good.h = 16;
  ShapeDef flatBox = good;
  flatBox.h = 0;
  ShapeDef line;
  line.kind = ShapeDef::Kind::Polygon;
  // The three points lie on one line, so the polygon has no area and cannot become a shape.
  line.points = {{0, 0}, {8, 8}, {16, 16}};
  ShapeDef notANumber = good;
  notANumber.x = std::nan("");
  ShapeDef noRadius;
  noRadius.kind = ShapeDef::Kind::Circle;
  type.shapes = {flatBox, line, notANumber, noRadius, good};
  BodyId body = world.createBody(1, type, 0, 0, 16, 16);
  EXPECT_TRUE(body.valid());
  // Each of the four bad shapes costs one log line and is dropped by itself; the body is still
  // made with the good one.
  EXPECT_EQ(log.size(), 4u);

  SceneData badTiles = sceneWith({floorRow(0, 3)});
  badTiles.tileWidth = 0;
  world.addTerrain(badTiles);
  // A tile width of 0 is logged and replaced by 16 px, so the four tiles still form a floor from x
  // 0 to 64, under the box.
  EXPECT_EQ(log.size(), 5u);
  EXPECT_EQ(world.tileShape()->w, 16);

  // A position that is not a number refuses the whole body, unlike a bad shape, since there is
  // nowhere to put it.
  EXPECT_FALSE(world.createBody(2, boxType(0), std::nan(""), 0, 16, 16).valid());
  EXPECT_EQ(log.size(), 6u);

  // The box falls 144 px, 14.4 units, in about 76 steps; the rest of the loop lets it settle.
  for (int i = 0; i < 150; ++i) world.step();
  EXPECT_NEAR(world.top(body), 144, 0.2);  // the good shape still lands on the defaulted tiles
}

}  // namespace
}  // namespace dx
