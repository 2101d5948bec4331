// A small headless mission for the hero's gun, health, grenade, pickup and recon tests: a
// 960 × 320 scene without gravity by default, one placed hero (actor type 1181, 16 × 30)
// with the behaviours a test asks for, a "HUD Render" stand-in that records the scene
// events the hero's behaviours send, a "PlaySFX" switch, and the actor types they create
// or touch. Keys drive the named controls; the engine is stepped 10 ms at a time.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/script/actor.h"
#include "platform/backend/headless/headless_audio.h"
#include "platform/script/class_registry.h"
#include "platform/engine/engine.h"
#include "platform/script/script.h"
#include "support/hero_test_content.h"

namespace dx::testing {

namespace combat {
inline constexpr int kHero = 1181;
inline constexpr int kHeroId = 1;  // placed id of the hero
inline constexpr int kBullet = 435, kGrenade = 1067, kFlare = 1001, kExplosion = 979, kBlood = 1082;
inline constexpr int kWater = 634, kHealthKit = 1034, kSaw = 1040, kEnemy = 514, kEnemyShot = 757;
inline constexpr int kGrenadeBox = 1030;
inline constexpr int kSceneId = kHeroTestSceneId;
}  // namespace combat

struct CombatSceneSpec {
  std::vector<ScriptUse> heroScripts;  // on every hero type, in data order
  bool placeHero = true;               // false: a spawner makes it
  double heroX = 100, heroY = 100;
  double gravityY = 0;
  bool floor = false;                  // a floor with its top at kHeroTestFloorTop
  bool playSfx = true;                 // a "PlaySFX" scene behaviour, enabled
  bool hud = true;                     // the "HUD Render" stand-in
  std::vector<ScriptUse> sceneScripts; // after the HUD and the sound switch
  std::vector<PlacedActor> actors;     // placed after the hero
  std::vector<RegionDef> regions;
  std::vector<std::pair<std::string, Value>> gameAttributes;
  std::string sceneName = "01";
};

class HeroCombatScene {
 public:
  explicit HeroCombatScene(CombatSceneSpec layout);
  ~HeroCombatScene();
  HeroCombatScene(const HeroCombatScene&) = delete;  // the engine holds the registry and audio
  HeroCombatScene& operator=(const HeroCombatScene&) = delete;

  Engine& engine() { return *engine_; }
  ActorRef hero() const;  // the live hero, placed or spawned; null when there is none
  Script& heroBehaviour(const std::string& name) const;
  Value heroValue(const std::string& name) const { return hero()->getActorValue(name); }
  Value attribute(const std::string& behaviour, const std::string& name) const;
  Value game(const std::string& name) { return engine_->gameAttributes().get(name); }
  void setGame(const std::string& name, const Value& v) { engine_->gameAttributes().set(name, v); }

  void step(int n = 1) { engine_->step(n); }
  void press(const std::string& control);
  void release(const std::string& control);
  void tap(const std::string& control);  // press, one step, release, one step

  // Live actors of a type, in creation order.
  std::vector<ActorRef> actorsOfType(int type) const;
  // Sound ids played since the last clearSounds().
  std::vector<int> sounds() const;
  void clearSounds() { audio_.clear(); }
  // Scene events the HUD stand-in received since the last clearEvents(), by name without
  // the "_customEvent_" prefix.
  int eventCount(const std::string& name) const;
  void clearEvents();
  // Completed switches and reloads so far.
  size_t sceneEntries() const { return engine_->switches().size(); }

 private:
  ClassRegistry registry_;
  HeadlessAudio audio_;
  std::unique_ptr<Engine> engine_;
};

CombatSceneSpec combatSpec(std::vector<ScriptUse> heroScripts);
ScriptUse combatUse(const std::string& cls, const std::string& name,
                    std::vector<std::pair<std::string, Value>> values = {});

}  // namespace dx::testing
