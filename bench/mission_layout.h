// The level both step benchmarks run: about 4000 terrain tiles (a ground, platforms with gaps,
// pillars in the bottom corridor and loose bricks that do not merge), 100 crates and 300
// bouncing bullets. The bare physics benchmark builds it straight into a PhysicsWorld, the
// mission benchmark as a scene with placed actors, so the two measure the same world.
#pragma once

#include <set>
#include <utility>
#include <vector>

#include "platform/content/resources.h"
#include "platform/content/scene_data.h"
#include "platform/physics/physics.h"

namespace dx::bench {

constexpr int kCrateType = 1, kBulletType = 2;
constexpr int kCrateGroup = 4, kBulletGroup = 20;
constexpr int kCrates = 100, kBullets = 300;
constexpr double kBulletSpeed = 60;  // units per second, the hero's gun
// Both level benchmarks measure the same stretch of the level's life: the bullets scatter and
// the crates settle as it runs, so a step late in a run costs less than an early one.
constexpr int kWarmUpSteps = 200, kMeasuredSteps = 500;

struct Placement {
  int typeId = 0;
  double left = 0, top = 0;
  double vx = 0;  // bullets only
};

struct MissionLayout {
  GameData game;
  SceneData scene;
  ActorType crate, bullet;
  std::vector<Placement> placements;  // crates first, then bullets
  int tileCount = 0;
};

inline MissionLayout makeMissionLayout() {
  constexpr int kColumns = 400, kRows = 45, kTile = 16;
  MissionLayout m;
  m.game.collidingGroups = {{kTerrainGroup, kCrateGroup}, {kTerrainGroup, kBulletGroup}, {kCrateGroup, kBulletGroup}};

  SceneData& scene = m.scene;
  scene.id = 1;
  scene.name = "Bench Mission";
  scene.width = kColumns * kTile;
  scene.height = kRows * kTile;
  scene.gravityY = 50;
  std::set<std::pair<int, int>> solid;  // (col, row)
  TileLayer layer;
  layer.name = "0";
  auto put = [&](int col, int row) {
    layer.tiles.push_back(Tile{col, row, true, 0x777777});
    solid.insert({col, row});
  };
  for (int row = 40; row < kRows; ++row)  // ground
    for (int col = 0; col < kColumns; ++col) put(col, row);
  for (int row : {10, 18, 26, 34})  // platforms of 6 with gaps of 4
    for (int col = 0; col < kColumns; ++col)
      if (col % 10 < 6) put(col, row);
  for (int col = 0; col < kColumns; col += 16)  // pillars in the bottom corridor
    for (int row = 30; row < 40; ++row)
      if (row != 34 || col % 10 >= 6) put(col, row);
  for (int row : {2, 4, 6, 8})  // loose bricks: one box each
    for (int col = 0; col < kColumns; col += 2) put(col, row);
  m.tileCount = static_cast<int>(layer.tiles.size());
  scene.tileLayers.push_back(std::move(layer));

  auto look = [](ActorType& type, double w, double h) {
    Animation idle;
    idle.name = "idle";
    idle.width = w;
    idle.height = h;
    type.animations = {idle};
    type.defaultAnimation = "idle";
  };
  m.crate.id = kCrateType;
  m.crate.name = "Crate";
  m.crate.group = kCrateGroup;
  m.crate.body.kind = BodyDef::Kind::Dynamic;
  look(m.crate, 16, 16);
  m.bullet.id = kBulletType;
  m.bullet.name = "Bullet";
  m.bullet.group = kBulletGroup;
  m.bullet.body.kind = BodyDef::Kind::Dynamic;
  m.bullet.body.bullet = true;
  m.bullet.body.ignoreGravity = true;
  m.bullet.body.fixedRotation = true;
  look(m.bullet, 8, 4);
  ShapeDef slug;
  slug.w = 8;
  slug.h = 4;
  slug.restitution = 1;  // they bounce between the pillars for as long as the benchmark runs
  m.bullet.shapes = {slug};

  // Crates drop from the air above the platforms and into the corridor, never from inside a
  // tile: a level designer places them in free space.
  auto freeAt = [&](double left, double top, double w, double h) {
    for (int col = static_cast<int>(left) / kTile; col * kTile <= left + w; ++col)
      for (int row = static_cast<int>(top) / kTile; row * kTile <= top + h; ++row)
        if (solid.count({col, row})) return false;
    return true;
  };
  for (int i = 0; i < kCrates; ++i) {
    double left = 24 + i * 63.0, top = 192 + (i % 4) * 128.0;
    while (!freeAt(left, top, 16, 16)) left += 8;
    m.placements.push_back({kCrateType, left, top, 0});
  }
  for (int i = 0; i < kBullets; ++i) {
    double left = 20 + (i % 150) * 42.0, top = 580 + (i / 150) * 30.0;
    while (!freeAt(left, top, 8, 4)) left += 8;
    m.placements.push_back({kBulletType, left, top, i % 2 ? kBulletSpeed : -kBulletSpeed});
  }
  return m;
}

}  // namespace dx::bench
