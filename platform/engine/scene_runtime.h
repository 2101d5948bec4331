// What a running scene holds. All of it goes when the scene is left: actors, scripts,
// handlers, timers, regions, physics and camera.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/scene_data.h"
#include "platform/engine/timers.h"
#include "platform/physics/physics.h"
#include "platform/script/actor.h"
#include "platform/script/collision.h"
#include "platform/script/handlers.h"
#include "platform/script/region.h"
#include "platform/script/script.h"

namespace dx {

class Graphics;

struct SceneCollisionPair {
  int a = 0, b = 0;  // actor-type id, or group id + GROUP_OFFSET
  std::shared_ptr<Handler<std::function<void(Collision&)>>> handler;
};

struct SceneRuntime {
  const SceneData* data = nullptr;
  std::unique_ptr<PhysicsWorld> physics;
  std::shared_ptr<Actor> terrain;              // the pseudo-actor behind tile contacts
  std::vector<std::shared_ptr<Actor>> actors;  // creation order, dead ones until removed
  std::unordered_map<int, std::shared_ptr<Actor>> bySerial;
  std::map<int, std::weak_ptr<Actor>> placed;  // scene-local id → actor
  std::map<int, std::vector<std::weak_ptr<Actor>>> byType, byGroup;
  std::vector<RegionRef> regions;
  std::vector<std::shared_ptr<SceneScript>> scripts;  // init order
  std::vector<std::shared_ptr<Script>> retiring;      // scripts of recycled actors, freed after the frame
  ActorRef lastCreated;
  RegionRef lastRegion;
  int nextSerial = 1;
  bool somethingDied = false;  // actors or handlers to clear away at the end of the step
  int nextCreatedId = 100000;  // created actors get ids no placed actor uses
  int nextRegionId = 1000;
  double gravityX = 0, gravityY = 0;
  std::vector<std::string> tileLayerNames;
  std::map<std::string, double> tileLayerAlpha;
  struct TileFade {
    std::string layer;
    double from, to, durationMs, elapsedMs;
  };
  std::vector<TileFade> tileFades;
  uint32_t background = 0x000000, background2 = 0x000000;
  bool gradient = false;

  // Scene-wide handlers, in registration order.
  HandlerList<std::function<void(double, List)>> sceneUpdate;
  HandlerList<std::function<void(Graphics&, double, double)>> drawing;
  HandlerList<std::function<void(bool)>> focus;
  std::map<std::string, HandlerList<std::function<void(bool, bool)>>> keyState;
  HandlerList<std::function<void(const KeyEvent&)>> anyKeyPressed, anyKeyReleased;
  HandlerList<std::function<void(const std::string&)>> anyPad;
  HandlerList<std::function<void()>> mousePressed, mouseReleased, swipe;
  HandlerList<std::function<void(const TouchPoint&)>> touchStart, touchEnd;
  std::map<int, HandlerList<std::function<void(ActorRef)>>> typeKilled;  // type id or group id + offset
  std::vector<SceneCollisionPair> sceneCollisions;
  TimerQueue timers;
};

}  // namespace dx
