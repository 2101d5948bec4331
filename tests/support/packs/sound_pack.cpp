/*
 * Sets up one scene with silent sounds of known length and reads the mixer's log and channels
 * back. The constructor registers the sounds and turns both settings on, and sceneScripts() puts
 * the two switch scripts ahead of the test's own. After start() a test takes a mark(), steps, and
 * asks ops() or starts() what was logged from there on.
 */
#include "support/packs/sound_pack.h"

namespace dx::testing {

namespace {
// The position in this list gives the id, so inserting a name shifts those after it: BossWalk at
// index 1 is 1301 and b_Walk at index 16 is 1316.
const std::vector<std::string> kNamed = {"s_AlienPod",  "BossWalk",  "s_RatRun",      "s_SkeletonWalk", "s_SpiderWalk",
                                         "z_Snarl_2",   "z_Snarl_1", "BossGrowl",     "s_Ghost1",       "s_Ghost2",
                                         "s_BossDeath", "s_RatDie",  "Boss_Explodes", "z_ZF1_death",    "z_ZF2_death",
                                         "z_ZM1_death", "b_Walk",    "other_Walk"};
constexpr int kFirstNamed = 1300;
}  // namespace

int snd::named(const std::string& name) {
  for (size_t i = 0; i < kNamed.size(); ++i)
    if (kNamed[i] == name) return kFirstNamed + static_cast<int>(i);
  return -1;
}

SoundScene::SoundScene(uint64_t randomSeed) : scene(addScene(snd::kSceneId, "01")) {
  // The seed has to be set before the engine is made, as makeEngine() copies it into the config.
  seed = randomSeed;
  // Long tracks, so that a loop is still the one playing when a test looks.
  for (int id : {snd::kDrums1, snd::kDrums2, snd::kHorror1, snd::kHorror2, snd::kBossMusic, snd::kTheme})
    addSound(id, "Track " + std::to_string(id), 60000);
  for (int id : {snd::kRain, snd::kCave, snd::kWind}) addSound(id, "Ambience " + std::to_string(id), 10000);
  for (int id : {snd::kGrowl, snd::kFeet, snd::kShield, snd::kHit, snd::kScream})
    addSound(id, "Effect " + std::to_string(id), 100);
  for (const std::string& n : kNamed) addSound(snd::named(n), n, 100);
  gameData.attributeDefaults = {{"PlayMusic", true}, {"PlaySFX", true}};
}

void SoundScene::sceneScripts(std::vector<ScriptUse> scripts, bool music, bool effects) {
  scene.scripts.push_back(scriptUse("Design_729_729_PlaySFX", "PlaySFX", {}, effects));
  scene.scripts.push_back(scriptUse("Design_729_729_PlayMusic", "PlayMusic", {}, music));
  for (auto& s : scripts) scene.scripts.push_back(std::move(s));
}

bool SoundScene::switchOn(const std::string& name) {
  Script* s = engine().sceneBehavior(name);
  return s && s->isEnabled();
}

std::vector<SoundRecord> SoundScene::ops(const std::string& op, size_t from) {
  std::vector<SoundRecord> out;
  const auto& log = engine().mixer().log();
  for (size_t i = from; i < log.size(); ++i)
    if (log[i].op == op) out.push_back(log[i]);
  return out;
}

// Plays and loops are separate operations in the log, so both are counted.
int SoundScene::starts(int sound, size_t from) {
  int n = 0;
  for (const char* op : {"play", "loop"})
    for (const SoundRecord& r : ops(op, from)) n += r.sound == sound;
  return n;
}

size_t SoundScene::mark() { return engine().mixer().log().size(); }
double SoundScene::volume(int channel) { return engine().mixer().volumeForChannel(channel); }

// A sound found on a channel counts only while that channel is playing.
int SoundScene::playing(int channel) {
  const Sound* s = engine().mixer().soundOnChannel(channel);
  return s && engine().mixer().isChannelPlaying(channel) ? s->id : -1;
}

}  // namespace dx::testing
