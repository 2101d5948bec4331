// Small scripts for the step benchmarks: each does the handler work a typical behaviour does,
// with little game logic of its own, so the engine's share of a step is what gets measured.
#pragma once

#include "platform/script/actor.h"
#include "platform/script/class_registry.h"
#include "platform/script/collision.h"
#include "platform/script/script.h"

namespace dx::bench {

// An update handler that bumps a counter with a change notification every step, a listener
// for that change, and a periodic timer.
template <class Base>
class Ticker : public Base {
 public:
  explicit Ticker(Engine& e) : Base(e) {}
  void init() override {
    this->addPropertyChangeListener("_Count", [this](const Value& v) { _Seen = v.number(); });
    this->addWhenUpdatedListener(this->ownerActor(),
                                 [this](double, List) { this->setAndNotify(_Count, _Count.get() + 1); });
    this->runPeriodically(
        50, [this] { _Fired += 1; }, this->ownerActor());
  }
  DX_ATTR(double, _Count, "Count", 0);
  DX_ATTR(double, _Seen, "Seen", 0);
  DX_ATTR(double, _Fired, "Fired", 0);
};
using SceneTicker = Ticker<SceneScript>;
using ActorTicker = Ticker<ActorScript>;

// Three collision listeners, like a crate that tracks the ground, its bumps and its hits.
class CrateListeners : public ActorScript {
 public:
  explicit CrateListeners(Engine& e) : ActorScript(e) {}
  void init() override {
    ActorRef self = ownerActor();
    addCollisionListener(self, [this](Collision& c) {
      if (c.thisFromBottom && c.thisCollidedWithTile) _Ground += 1;
    });
    addCollisionListener(self, [this](Collision& c) {
      if (c.thisFromLeft || c.thisFromRight) _Bumps += 1;
    });
    addCollisionListener(self, [this](Collision& c) {
      if (!c.thisCollidedWithTile && !c.points.empty()) _Hits += 1;
    });
  }
  DX_ATTR(double, _Ground, "Ground", 0);
  DX_ATTR(double, _Bumps, "Bumps", 0);
  DX_ATTR(double, _Hits, "Hits", 0);
};

// Fires the actor along x at the speed its placement gives.
class BulletLauncher : public ActorScript {
 public:
  explicit BulletLauncher(Engine& e) : ActorScript(e) {}
  void init() override { ownerActor()->setXVelocity(_Speed); }
  DX_ATTR(double, _Speed, "Speed", 0);
};

inline void registerBenchScripts(ClassRegistry& registry) {
  registry.add<SceneTicker>("BenchSceneTicker");
  registry.add<ActorTicker>("BenchActorTicker");
  registry.add<CrateListeners>("BenchCrateListeners");
  registry.add<BulletLauncher>("BenchBulletLauncher");
}

}  // namespace dx::bench
