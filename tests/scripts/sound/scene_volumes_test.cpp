// The sound switches and the channel volumes: what a scene start sets, how the players'
// settings reach the music channel (0) and the sound-effect channel (1), and the pause.
#include <gtest/gtest.h>

#include "support/packs/sound_pack.h"

namespace dx::testing {
namespace {

// A scene with the two switches and "SceneVolumes", started.
void startWith(SoundScene& w, bool musicSwitch, bool sfxSwitch,
               std::vector<std::pair<std::string, Value>> values = {}) {
  w.sceneScripts({scriptUse("Design_682_682_SceneVolumes", "SceneVolumes", std::move(values))}, musicSwitch, sfxSwitch);
  w.start();
}

TEST(SceneVolumes, TheSceneStartSetsEachChannelFromItsSwitchAndThePlayersSetting) {
  struct Case {
    const char* name;
    bool musicSwitch, sfxSwitch;
    Value music, effects;
    double channel0, channel1;  // 1.0: left as it was
    bool musicOn, effectsOn;    // the switches after the start
  };
  // A channel whose switch ends up off is left at 1.0 at the start, not muted. A true or false
  // setting overrules the switch in the scene's data, as in the fourth row, where the music switch
  // goes from off to on. An absent setting, a text or a number overrules nothing.
  const Case cases[] = {
      {"both on", true, true, true, true, 0.75, 0.85, true, true},
      {"music off in the settings", true, true, false, true, 1.0, 0.85, false, true},
      {"effects off in the settings", true, true, true, false, 0.75, 1.0, true, false},
      {"a scene without the music switch on takes the setting", false, true, true, true, 0.75, 0.85, true, true},
      {"no setting at all leaves the data's switch", false, true, Value(), Value(), 1.0, 0.85, false, true},
      {"a setting that is no boolean leaves the data's switch", true, false, "yes", 1, 0.75, 1.0, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundScene w;
    w.gameData.attributeDefaults = {{"PlayMusic", c.music}, {"PlaySFX", c.effects}};
    startWith(w, c.musicSwitch, c.sfxSwitch);
    EXPECT_DOUBLE_EQ(w.volume(0), c.channel0);
    EXPECT_DOUBLE_EQ(w.volume(1), c.channel1);
    EXPECT_EQ(w.switchOn("PlayMusic"), c.musicOn);
    EXPECT_EQ(w.switchOn("PlaySFX"), c.effectsOn);
    EXPECT_TRUE(w.traced("75"));  // the music volume goes to the trace whatever "Debug" holds
  }
}

TEST(SceneVolumes, MusicSwitchedOffSilencesChannelZeroWithinAPollAndComesBackAtItsVolume) {
  SoundScene w;
  startWith(w, true, true, {{"Music Volume", 60}});
  // Volumes are given in percent: 60 becomes 0.6 on the channel.
  ASSERT_DOUBLE_EQ(w.volume(0), 0.6);
  w.setGame("PlayMusic", false);
  w.step(19);
  EXPECT_DOUBLE_EQ(w.volume(0), 0.6) << "the first poll is 200 ms after the start";
  w.step(1);
  EXPECT_DOUBLE_EQ(w.volume(0), 0);
  EXPECT_DOUBLE_EQ(w.volume(1), 0.85) << "the effects channel is not touched";
  w.setGame("PlayMusic", true);
  w.step(20);
  EXPECT_DOUBLE_EQ(w.volume(0), 0.6);
}

TEST(SceneVolumes, PauseMutesBothChannelsAndUnpauseRestoresThem) {
  SoundScene w;
  startWith(w, true, true);
  // The pause is played here by turning both settings off, which the next poll picks up.
  w.setGame("PlayMusic", false);
  w.setGame("PlaySFX", false);
  w.step(20);
  EXPECT_DOUBLE_EQ(w.volume(0), 0);
  EXPECT_DOUBLE_EQ(w.volume(1), 0);
  w.setGame("PlayMusic", true);
  w.setGame("PlaySFX", true);
  w.step(20);
  EXPECT_DOUBLE_EQ(w.volume(0), 0.75);
  EXPECT_DOUBLE_EQ(w.volume(1), 0.85);
}

TEST(SceneVolumes, ASettingThatFlipsBackBetweenTwoPollsChangesNoVolume) {
  SoundScene w;
  startWith(w, true, true);
  // Polls come every 20 steps. The setting goes off at step 15 and on again at step 18, so the
  // polls at steps 20 and 40 both find it on.
  w.step(15);
  const size_t mark = w.mark();
  w.setGame("PlaySFX", false);
  w.step(3);
  w.setGame("PlaySFX", true);
  w.step(30);
  EXPECT_EQ(w.mark(), mark);
}

TEST(SceneVolumes, ASettingThatIsNoBooleanMutesItsChannelAtEveryPoll) {
  SoundScene w;
  startWith(w, true, true);
  w.setGame("PlaySFX", "on");
  w.step(20);
  EXPECT_DOUBLE_EQ(w.volume(1), 0);
  // Raised behind the script's back, to show that the poll mutes the channel again even though the
  // setting has not changed since the last one.
  w.engine().mixer().setVolumeForChannel(0.5, 1);
  w.step(20);
  EXPECT_DOUBLE_EQ(w.volume(1), 0);
}

TEST(SceneVolumes, SwitchedOffByNameItChangesNoVolumeAnyMore) {
  SoundScene w;
  startWith(w, true, true);
  w.engine().disableBehavior(&w.behaviour("SceneVolumes"));
  // Taken after the disabling, so that only what follows it is looked at. The 50 steps below would
  // have held two polls.
  const size_t mark = w.mark();
  w.setGame("PlayMusic", false);
  w.setGame("PlaySFX", false);
  w.step(50);
  EXPECT_TRUE(w.ops("volume", mark).empty());
}

TEST(SceneVolumes, TheVolumesOutliveTheSceneThatSetThem) {
  SoundScene w;
  startWith(w, true, true, {{"SFX Volume", 40}});
  // The next scene carries no scripts, so nothing in it could set the effects volume again.
  SceneData next;
  next.id = 2;
  next.name = "next";
  w.engine().addSceneData(next);
  w.engine().switchScene(Value(2), {}, {});
  w.step(5);
  // The volume says something about the next scene only once the change of scene has really taken
  // place.
  ASSERT_EQ(w.engine().currentSceneId(), 2);
  EXPECT_DOUBLE_EQ(w.volume(1), 0.4);
}

}  // namespace
}  // namespace dx::testing
