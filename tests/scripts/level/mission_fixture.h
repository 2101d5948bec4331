// A small mission for the missions' own behaviours: a hero with stand-in walking and jumping,
// an enemy type, a boss type, the scenes a mission leads to, and the hostages' voices.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "platform/script/class_registry.h"
#include "support/probe_scripts.h"
#include "support/scene_harness.h"

namespace dx::testing {

// SetUp() fills in types, sounds, scenes and defaults. A test then adds its own with mission() and
// setDefault(), and only after that starts the engine, which works from this data.
class MissionTest : public SceneTest {
 protected:
  static constexpr int kHero = 1181, kEnemy = 533, kBoss = 725, kPod = 1092, kFlare = 1001, kHostage = 1235;
  // Scene ids, unlike the actor types above. kFinal gets no scene in SetUp(), so a test that goes
  // there has to add one.
  static constexpr int kTally = 75, kReward = 120, kFinal = 147;

  void SetUp() override {
    // The hooks are static and would otherwise carry over from the test before.
    ProbeHooks::reset();
    registerProbes(registry);
    ActorType& hero = addType(kHero, 16, 30, 0);
    hero.scripts = {scriptUse("ActorProbe", "Walking"), scriptUse("ActorProbe", "Jumping")};
    addType(kEnemy, 20, 28, 4).scripts = {scriptUse("ActorProbe", "Enemy AI")};
    addType(kBoss, 40, 48, 4);
    addType(kPod, 16, 16, 4);
    addType(kFlare, 4, 8, 7);
    ActorType& hostage = addType(kHostage, 14, 28, 9);
    for (const char* look : {"F1", "F2", "M1", "M2"}) {
      Animation a = hostage.animations[0];
      a.name = look;
      // The four looks follow the type's default animation, which stays first.
      hostage.animations.push_back(a);
    }
    addType(1056, 16, 16, 9);
    const char* voices[] = {"hostage_Asian",    "hostage_BlackMale", "hostage_BritWoman",
                            "hostage_Hispanic", "hostage_Scientist", "hostage_Shopper"};
    int id = 1300;
    // The voices get the ids 1300 to 1305 in the order of the list.
    for (const char* v : voices) resources.sounds[id] = Sound{id, v, "", 1000}, ++id;
    for (int s : {735, 925, 1224, 1240}) resources.sounds[s] = Sound{s, "Sound " + std::to_string(s), "", 500};
    for (auto [sid, name] : std::vector<std::pair<int, std::string>>{
             {kTally, "PostScene"}, {kReward, "Unlock"}, {124, "PreOps"}, {139, "Music Tests"}})
      addScene(sid, name);
    // Replaces the whole list, so a setDefault() made before this would be lost.
    gameData.attributeDefaults = {{"EnemyList", makeList()}, {"PickupList", makeList()}, {"Debug", false},
                                  {"PlayerAvatar", 1},       {"WeaponArmed", 1},         {"IsPaused", false},
                                  {"PlayMusic", true},       {"PlaySFX", true},          {"SceneName", "00"}};
  }

  // A mission scene with the sound switches; `scripts` follow them in init order.
  SceneData& mission(int id, const std::string& name, std::vector<ScriptUse> scripts, double w = 960, double h = 320) {
    SceneData& d = addScene(id, name, w, h);
    d.scripts = {scriptUse("SceneProbe", "PlaySFX"), scriptUse("SceneProbe", "PlayMusic"),
                 scriptUse("TestEventRecorder", "Event Recorder")};
    // The probes and the recorder stand before the mission's scripts, so they are already there
    // when those start.
    d.scripts.insert(d.scripts.end(), scripts.begin(), scripts.end());
    return d;
  }
  // Appends without looking for an earlier entry. A name set in SetUp(), such as "Debug", is then
  // listed twice, and tests rely on the later value counting.
  void setDefault(const std::string& name, const Value& v) { gameData.attributeDefaults.push_back({name, v}); }

  int currentScene() { return engine().currentSceneId(); }
  // Steps until the game is in `scene` and its fade-in is over; the steps taken or -1.
  int stepInto(int scene, int maxSteps = 3000) {
    return stepUntil([&] { return currentScene() == scene && !engine().isTransitioning(); }, maxSteps);
  }
  Script& sceneScript(const std::string& name) { return behaviour(name); }
  // The name must exist on the script, as the result of the search is used unchecked.
  Value attribute(Script& s, const std::string& name) { return s.findAttribute(name)->toValue(); }
  bool stoppedAll() {
    // Kept in a local so that begin() and end() belong to the same log.
    auto log = sounds();
    return std::any_of(log.begin(), log.end(), [](const SoundRecord& r) { return r.op == "stopAll"; });
  }
  std::vector<double> volumes(int channel) {
    std::vector<double> v;
    for (const SoundRecord& r : sounds())
      if (r.op == "volume" && r.channel == channel) v.push_back(r.volume);
    return v;
  }
};

}  // namespace dx::testing
