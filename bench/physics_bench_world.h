// The benchmark level built straight into a physics world, without the engine around it.
#pragma once

#include <memory>
#include <vector>

#include "bench/mission_layout.h"
#include "platform/physics/physics.h"

namespace dx::bench {

struct PhysicsBenchWorld {
  MissionLayout layout;
  std::unique_ptr<PhysicsWorld> world;
  std::vector<BodyId> bodies;  // in placement order
};

inline std::unique_ptr<PhysicsBenchWorld> makePhysicsBenchWorld() {
  auto bench = std::make_unique<PhysicsBenchWorld>();
  MissionLayout& m = bench->layout;
  m = makeMissionLayout();
  bench->world = std::make_unique<PhysicsWorld>(m.game);
  PhysicsWorld& world = *bench->world;
  world.setGravity(m.scene.gravityX, m.scene.gravityY);
  world.addTerrain(m.scene);
  // Owners are numbered in placement order: crates get 1000 to 1099, bullets 1100 to 1399.
  int owner = 1000;
  for (const Placement& p : m.placements) {
    const ActorType& type = p.typeId == kCrateType ? m.crate : m.bullet;
    // The body takes the size of the type's only animation: 16 by 16 for a crate, 8 by 4 for a
    // bullet.
    const Animation& look = type.animations.front();
    BodyId body = world.createBody(owner++, type, p.left, p.top, look.width, look.height);
    // Crates have a vx of 0 and start at rest; bullets start at 60 or -60, alternating.
    if (p.vx != 0) world.setVelocity(body, p.vx, 0);
    bench->bodies.push_back(body);
  }
  return bench;
}

}  // namespace dx::bench
