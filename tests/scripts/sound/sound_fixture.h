// A small headless world for the sound tests: the sound scripts registered, the game's
// music, ambience and creature clips as silent sounds of known lengths, one scene built in
// code, and helpers to read the sound operations and channel volumes the mixer recorded.
// Several worlds may live in one test, one per table case.
#pragma once

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/content/scene_data.h"
#include "platform/engine/engine.h"
#include "platform/media/mixer.h"
#include "platform/script/actor.h"
#include "platform/script/class_registry.h"
#include "scripts/register_scripts.h"
#include "support/engine_fixture.h"

namespace dx::testing {

namespace snd {
inline constexpr int kDrums1 = 1174, kDrums2 = 1175, kHorror1 = 1176, kHorror2 = 1177, kBossMusic = 735;
inline constexpr int kRain = 1143, kCave = 1129, kWind = 1130;
inline constexpr int kGrowl = 732, kFeet = 729, kShield = 912, kHit = 1161, kScream = 1162;
inline constexpr int kTheme = 1173;
inline constexpr int kSceneId = 1;
inline constexpr int kFirstNamed = 1300;  // the named creature sounds follow from here
inline const std::vector<std::string> kNamed = {
    "s_AlienPod", "BossWalk", "s_RatRun", "s_SkeletonWalk", "s_SpiderWalk", "z_Snarl_2", "z_Snarl_1",
    "BossGrowl", "s_Ghost1", "s_Ghost2", "s_BossDeath", "s_RatDie", "Boss_Explodes", "z_ZF1_death",
    "z_ZF2_death", "z_ZM1_death", "b_Walk", "other_Walk"};
inline int named(const std::string& name) {
  for (size_t i = 0; i < kNamed.size(); ++i)
    if (kNamed[i] == name) return kFirstNamed + static_cast<int>(i);
  return -1;
}
}  // namespace snd

class SoundWorld {
 public:
  explicit SoundWorld(uint64_t seed = 7) : seed_(seed) {
    registerSoundScripts(registry);
    // Long tracks, so that a loop is still the one playing when a test looks.
    for (int id : {snd::kDrums1, snd::kDrums2, snd::kHorror1, snd::kHorror2, snd::kBossMusic, snd::kTheme})
      addSound(id, "Track " + std::to_string(id), 60000);
    for (int id : {snd::kRain, snd::kCave, snd::kWind}) addSound(id, "Ambience " + std::to_string(id), 10000);
    for (int id : {snd::kGrowl, snd::kFeet, snd::kShield, snd::kHit, snd::kScream})
      addSound(id, "Effect " + std::to_string(id), 100);
    for (const std::string& n : snd::kNamed) addSound(snd::named(n), n, 100);
    game.attributeDefaults = {{"PlayMusic", true}, {"PlaySFX", true}};
    scene.id = snd::kSceneId;
    scene.name = "01";
  }
  ~SoundWorld() {
    engine_.reset();
    if (!saveDir_.empty()) std::filesystem::remove_all(saveDir_);
  }
  SoundWorld(const SoundWorld&) = delete;
  SoundWorld& operator=(const SoundWorld&) = delete;

  void addSound(int id, const std::string& name, double ms) { resources.sounds[id] = Sound{id, name, "", ms}; }
  ActorType& addType(int id, double w = 16, double h = 16, int group = 0) {
    ActorType& t = resources.types[id];
    t.id = id;
    t.name = "Type" + std::to_string(id);
    t.group = group;
    Animation a;
    a.name = "idle";
    a.width = w;
    a.height = h;
    t.animations.push_back(a);
    t.defaultAnimation = "idle";
    return t;
  }
  PlacedActor& place(int id, int type, double x, double y) {
    PlacedActor p;
    p.id = id;
    p.typeId = type;
    p.x = x;
    p.y = y;
    scene.actors.push_back(p);
    return scene.actors.back();
  }
  // The two switches first (on or off), as the missions carry them, then these scripts.
  void sceneScripts(std::vector<ScriptUse> scripts, bool music = true, bool effects = true) {
    scene.scripts.push_back(use("Design_729_729_PlaySFX", "PlaySFX", effects));
    scene.scripts.push_back(use("Design_729_729_PlayMusic", "PlayMusic", music));
    for (auto& s : scripts) scene.scripts.push_back(std::move(s));
  }

  void start() {
    saveDir_ = std::filesystem::temp_directory_path() /
               ("dx-sound-" + std::to_string(::getpid()) + "-" + std::to_string(++counter_));
    EngineConfig cfg;
    cfg.saveDir = saveDir_;
    cfg.seed = seed_;
    engine_ = std::make_unique<Engine>(registry, headless.backend(), cfg);
    engine_->setContent(game, resources);
    engine_->addSceneData(scene);
    for (auto& d : extraScenes) engine_->addSceneData(d);
    std::string err;
    ASSERT_TRUE(engine_->start(scene.id, {}, &err)) << err;
  }
  Engine& engine() { return *engine_; }
  void step(int n = 1) { engine_->step(n); }
  void setGame(const std::string& name, const Value& v) { engine_->gameAttributes().set(name, v); }
  Script& sceneScript(const std::string& name) {
    Script* s = engine_->sceneBehavior(name);
    if (!s) ADD_FAILURE() << "no scene behaviour " << name;
    return *s;
  }
  ActorRef actor(int placedId) { return engine_->getActor(placedId); }
  bool switchOn(const std::string& name) {
    Script* s = engine_->sceneBehavior(name);
    return s && s->isEnabled();
  }
  bool traced(const std::string& part) { return engine_->log().contains(part); }

  // The sound operations of one kind ("play", "loop", "stop", "stopAll", "volume") so far.
  std::vector<SoundRecord> ops(const std::string& op, size_t from = 0) {
    std::vector<SoundRecord> out;
    const auto& log = engine_->mixer().log();
    for (size_t i = from; i < log.size(); ++i)
      if (log[i].op == op) out.push_back(log[i]);
    return out;
  }
  // How many times a sound started (played or looped), on any channel, since a mark.
  int starts(int sound, size_t from = 0) {
    int n = 0;
    for (const char* op : {"play", "loop"})
      for (const SoundRecord& r : ops(op, from)) n += r.sound == sound;
    return n;
  }
  size_t mark() { return engine_->mixer().log().size(); }
  double volume(int channel) { return engine_->mixer().volumeForChannel(channel); }
  // The id of what the channel plays, -1 for nothing.
  int playing(int channel) {
    const Sound* s = engine_->mixer().soundOnChannel(channel);
    return s && engine_->mixer().isChannelPlaying(channel) ? s->id : -1;
  }

  ClassRegistry registry;
  GameData game;
  Resources resources;
  HeadlessBackend headless;
  SceneData scene;
  std::deque<SceneData> extraScenes;

 private:
  uint64_t seed_;
  std::unique_ptr<Engine> engine_;
  std::filesystem::path saveDir_;
  static inline int counter_ = 0;
};

}  // namespace dx::testing
