// The sound scripts' scenes for the scene harness: the game's music, ambience and creature
// clips as silent sounds of known lengths (the creatures' under ids of their own, found by
// name), the settings "PlayMusic" and "PlaySFX" on, and one scene (id 1, "01", 480 × 320
// unless the test changes it) whose first scripts are the two switches. A test edits
// scene, adds types and actors, calls start() and reads the mixer's operations back.
// Several may live in one test, one per table case.
#pragma once

#include <string>
#include <vector>

#include "support/scene_harness.h"

namespace dx::testing {

namespace snd {
inline constexpr int kDrums1 = 1174, kDrums2 = 1175, kHorror1 = 1176, kHorror2 = 1177, kBossMusic = 735;
inline constexpr int kRain = 1143, kCave = 1129, kWind = 1130;
inline constexpr int kGrowl = 732, kFeet = 729, kShield = 912, kHit = 1161, kScream = 1162;
inline constexpr int kTheme = 1173;
inline constexpr int kSceneId = 1;
// The id of a creature sound that the game looks up by name ("b_Walk", "s_SpiderWalk" …),
// or of "other_Walk", a walk sound the game does not know; -1 for any other name.
int named(const std::string& name);
}  // namespace snd

class SoundScene : public SceneHarness {
 public:
  explicit SoundScene(uint64_t randomSeed = 7);

  // The two switches first (on or off), as the missions carry them, then these scripts.
  void sceneScripts(std::vector<ScriptUse> scripts, bool music = true, bool effects = true);
  PlacedActor& place(int id, int type, double x, double y) { return SceneHarness::place(scene, id, type, x, y); }
  void addSound(int id, const std::string& name, double ms) { resources.sounds[id] = Sound{id, name, "", ms}; }
  void start() { SceneHarness::start(snd::kSceneId); }

  bool switchOn(const std::string& name);  // a scene behaviour of that name is enabled
  // The sound operations of one kind ("play", "loop", "stop", "stopAll", "volume") since
  // a mark (the start of the log by default).
  std::vector<SoundRecord> ops(const std::string& op, size_t from = 0);
  // How many times a sound started (played or looped), on any channel, since a mark.
  int starts(int sound, size_t from = 0);
  size_t mark();
  double volume(int channel);
  int playing(int channel);  // the id of what the channel plays, -1 for nothing

  SceneData& scene;
};

}  // namespace dx::testing
