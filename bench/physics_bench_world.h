// A level-sized physics world for benchmarks: about 4000 terrain tiles (ground, platforms,
// pillars and loose bricks that do not merge), 100 crates and 300 bouncing bullets.
#pragma once

#include <memory>
#include <vector>

#include "platform/physics.h"

namespace dx {

struct PhysicsBenchWorld {
  GameData game;
  SceneData scene;
  ActorType crateType, bulletType;
  std::unique_ptr<PhysicsWorld> world;
  std::vector<BodyId> crates, bullets;
  int tileCount = 0;
};

inline std::unique_ptr<PhysicsBenchWorld> makePhysicsBenchWorld() {
  constexpr int kColumns = 400, kCrates = 100, kBullets = 300;
  constexpr int kCrateGroup = 4, kBulletGroup = 20;
  auto bench = std::make_unique<PhysicsBenchWorld>();
  bench->game.collidingGroups = {{kTerrainGroup, kCrateGroup}, {kTerrainGroup, kBulletGroup},
                                 {kCrateGroup, kBulletGroup}};

  SceneData& scene = bench->scene;
  scene.width = kColumns * 16;
  scene.height = 45 * 16;
  scene.gravityY = 50;
  TileLayer layer;
  auto solid = [&](int col, int row) { layer.tiles.push_back(Tile{col, row, true, 0x777777}); };
  for (int row = 40; row < 45; ++row)              // ground
    for (int col = 0; col < kColumns; ++col) solid(col, row);
  for (int row : {10, 18, 26, 34})                 // platforms of 6 with gaps of 4
    for (int col = 0; col < kColumns; ++col)
      if (col % 10 < 6) solid(col, row);
  for (int col = 0; col < kColumns; col += 16)     // pillars in the bottom corridor
    for (int row = 30; row < 40; ++row)
      if (row != 34 || col % 10 >= 6) solid(col, row);
  for (int row : {2, 4, 6, 8})                     // loose bricks: one box each
    for (int col = 0; col < kColumns; col += 2) solid(col, row);
  bench->tileCount = static_cast<int>(layer.tiles.size());
  scene.tileLayers.push_back(std::move(layer));

  bench->world = std::make_unique<PhysicsWorld>(bench->game);
  PhysicsWorld& world = *bench->world;
  world.setGravity(scene.gravityX, scene.gravityY);
  world.addTerrain(scene);

  ActorType& crate = bench->crateType;
  crate.id = 1;
  crate.group = kCrateGroup;
  crate.body.kind = BodyDef::Kind::Dynamic;
  for (int i = 0; i < kCrates; ++i) {
    BodyId body = world.createBody(1000 + i, crate, 24 + i * 63.0, 96 + (i % 4) * 128.0, 16, 16);
    world.setSleepingAllowed(body, false);  // like actors that are always simulated
    bench->crates.push_back(body);
  }

  ActorType& bullet = bench->bulletType;
  bullet.id = 2;
  bullet.group = kBulletGroup;
  bullet.body.kind = BodyDef::Kind::Dynamic;
  bullet.body.bullet = true;
  bullet.body.ignoreGravity = true;
  bullet.body.fixedRotation = true;
  ShapeDef slug;
  slug.w = 8;
  slug.h = 4;
  slug.restitution = 1;  // they bounce between the pillars for as long as the benchmark runs
  bullet.shapes = {slug};
  for (int i = 0; i < kBullets; ++i) {
    BodyId body = world.createBody(5000 + i, bullet, 20 + (i % 150) * 42.0, 580 + (i / 150) * 30.0, 8, 4);
    world.setVelocity(body, i % 2 ? 60 : -60, 0);
    bench->bullets.push_back(body);
  }
  return bench;
}

}  // namespace dx
