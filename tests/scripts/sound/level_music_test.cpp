// Level music: the drawn opening and later tracks, the change at the switch region, boss
// music while a boss is in range, and the scene theme.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "support/packs/sound_pack.h"

namespace dx::testing {
namespace {

constexpr int kHeroType = 1181, kOtherType = 514;
constexpr int kHeroId = 1, kOtherId = 2, kSwitchRegion = 5;

// A 960-pixel level with the music switch region on its right half, the hero (group 0)
// left of it and another actor (group 4) beside the hero.
void musicLevel(SoundScene& w, std::vector<std::pair<std::string, Value>> mux = {}, bool music = true) {
  w.scene.width = 960;
  w.addType(kHeroType, 16, 30, 0);
  w.addType(kOtherType, 16, 30, 4);
  w.place(kHeroId, kHeroType, 100, 200);
  w.place(kOtherId, kOtherType, 140, 200);
  // The region begins at x 600, so an actor moved to 620 is inside it and one at 100 or 140 is
  // not.
  w.scene.regions.push_back(RegionDef{kSwitchRegion, "Music Switch", 600, 0, 100, 320});
  // Added after the caller's values, so each test gets a working switch region whatever else it
  // sets.
  mux.emplace_back("Region Switch", kSwitchRegion);
  w.sceneScripts({scriptUse("Design_731_731_SceneMux", "SceneMux", std::move(mux))}, music);
  w.start();
}

// The step after the move lets the engine notice the new position. The tests use it to leave the
// region as well, by passing an x outside it.
void moveInto(SoundScene& w, int placedId, double x) {
  w.actor(placedId)->setX(x);
  w.step();
}

TEST(LevelMusic, EachDrawPicksItsTrackAndAllFourPairingsOccur) {
  std::set<std::pair<int, int>> pairings;
  // A seed decides both draws, so the loop tries new seeds until all four pairings have turned up,
  // 40 at the most.
  for (uint64_t seed = 1; seed <= 40 && pairings.size() < 4; ++seed) {
    SCOPED_TRACE(seed);
    SoundScene w(seed);
    musicLevel(w);
    Script& mux = w.behaviour("SceneMux");
    const int r1 = static_cast<int>(mux.findAttribute("rand1")->toValue().number());
    const int r2 = static_cast<int>(mux.findAttribute("rand2")->toValue().number());
    const int opening = r1 == 1 ? snd::kDrums1 : snd::kDrums2;
    const int later = r2 == 3 ? snd::kHorror1 : snd::kHorror2;
    // The two choices above treat any value other than 1 or 3 as the second track, so a draw out
    // of range has to be refused here.
    ASSERT_TRUE((r1 == 1 || r1 == 2) && (r2 == 3 || r2 == 4)) << r1 << " " << r2;
    EXPECT_EQ(w.playing(0), opening) << "the opening track loops at once";
    EXPECT_EQ(w.ops("loop").back().channel, 0);
    moveInto(w, kHeroId, 620);
    EXPECT_EQ(w.playing(0), later);
    pairings.insert({opening, later});
  }
  EXPECT_EQ(pairings.size(), 4u);
}

TEST(LevelMusic, OnlyTheHerosGroupChangesTheTrackAndOnlyAtItsFirstEntry) {
  SoundScene w;
  musicLevel(w);
  const int opening = w.playing(0);
  moveInto(w, kOtherId, 620);
  EXPECT_EQ(w.playing(0), opening) << "an enemy in the region changes nothing";
  moveInto(w, kHeroId, 620);
  const int later = w.playing(0);
  // Without a real change of track, the count of restarts below would prove nothing.
  ASSERT_NE(later, opening);
  // The mark is the length of the mixer's log, so only sounds started after it are counted.
  const size_t mark = w.mark();
  moveInto(w, kHeroId, 100);
  moveInto(w, kHeroId, 620);
  EXPECT_EQ(w.starts(later, mark), 0) << "a second entry does not restart the later track";
}

TEST(LevelMusic, BossMusicPlaysWhileABossIsInRangeAndTheLevelTrackComesBackAtItsDeath) {
  SoundScene w;
  musicLevel(w, {{"Play Boss Music", true}});
  const int opening = w.playing(0);
  // No step follows the shout: the track has to change while the event is being handled.
  w.engine().shoutToScene("_customEvent_BossRange", {});
  EXPECT_EQ(w.playing(0), snd::kBossMusic);
  w.engine().shoutToScene("_customEvent_BossRange", {});
  EXPECT_EQ(w.starts(snd::kBossMusic), 1) << "a second boss in range does not restart it";
  w.engine().shoutToScene("_customEvent_BossDeath", {});
  EXPECT_EQ(w.playing(0), opening);
  // The last stop recorded must be on the music channel, as the boss track gives way to the level
  // track.
  EXPECT_EQ(w.ops("stop").back().channel, 0);

  // Reaching the later stage during a second boss fight: the later track replaces the boss
  // track at once, and comes back after the boss.
  w.engine().shoutToScene("_customEvent_BossRange", {});
  moveInto(w, kHeroId, 620);
  const int later = w.playing(0);
  EXPECT_NE(later, snd::kBossMusic);
  w.engine().shoutToScene("_customEvent_BossDeath", {});
  EXPECT_EQ(w.playing(0), later);
}

TEST(LevelMusic, WithoutBossMusicTheBossEventsOnlyFlipTheFlag) {
  SoundScene w;
  // "Play Boss Music" is not set here, in contrast to the test before.
  musicLevel(w);
  const int opening = w.playing(0);
  const size_t mark = w.mark();
  w.engine().shoutToScene("_customEvent_BossRange", {});
  EXPECT_TRUE(isTrue(w.behaviour("SceneMux").findAttribute("BossMusicPlaying?")->toValue()));
  w.engine().shoutToScene("_customEvent_BossDeath", {});
  // An equal mark means that the mixer recorded no operation of any kind during the two events.
  EXPECT_EQ(w.mark(), mark) << "no stop, no restart";
  EXPECT_EQ(w.playing(0), opening);
}

TEST(LevelMusic, CuesAndTheMusicSwitchDecideWhatStarts) {
  struct Case {
    const char* name;
    bool cue1, cue2, music;
    bool openingPlays, laterPlays;
  };
  const Case cases[] = {
      {"both cues", true, true, true, true, true},
      {"no opening cue", false, true, true, false, true},
      {"no later cue keeps the opening track", true, false, true, true, false},
      {"music switched off", true, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundScene w;
    musicLevel(w, {{"Play Cue 1", c.cue1}, {"Play Cue 2", c.cue2}}, c.music);
    EXPECT_EQ(w.playing(0) != -1, c.openingPlays);
    // This may be -1, when the opening was silent. The last comparison then checks that the
    // channel stays silent, and otherwise that the opening track goes on.
    const int before = w.playing(0);
    moveInto(w, kHeroId, 620);
    if (c.laterPlays)
      EXPECT_TRUE(w.playing(0) == snd::kHorror1 || w.playing(0) == snd::kHorror2);
    else
      EXPECT_EQ(w.playing(0), before);
  }
}

TEST(LevelMusic, ATrackDueWhileTheSwitchIsOffIsNotCaughtUpLater) {
  SoundScene w;
  musicLevel(w, {}, false);
  // The hero enters while the switch is off, which uses up the moment at which the later track was
  // due. Enabling the switch afterwards starts neither track.
  moveInto(w, kHeroId, 620);
  w.engine().enableBehavior(&w.behaviour("PlayMusic"));
  w.step(100);
  EXPECT_EQ(w.playing(0), -1);
}

// The theme: looped 300 ms after the start when the setting was on at the start.
TEST(ThemeMusic, LoopsItsTrackAfter300MsOnlyWhenMusicWasOnAtTheStart) {
  // The setting is the game attribute "PlayMusic", while switchOn is the state of the scene's own
  // behaviour of that name. The theme needs both, and "Start Music" too.
  struct Case {
    const char* name;
    Value setting;
    bool startMusic, switchOn;
    bool loops;
  };
  const Case cases[] = {
      {"music on", true, true, true, true},
      {"music off in the settings", false, true, true, false},
      {"no setting", Value(), true, true, false},
      {"not asked to start", true, false, true, false},
      {"switch off when it is due", true, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundScene w;
    w.gameData.attributeDefaults = {{"PlayMusic", c.setting}};
    w.sceneScripts({scriptUse("Design_682_682_PlayThemeMusic", "Theme",
                              {{"Music Track", snd::kTheme}, {"Start Music", c.startMusic}})},
                   c.switchOn);
    w.start();
    // A step is 10 ms, so 29 steps end at 290 ms, with silence still expected in every row. The
    // next step reaches 300 ms, when the track is due.
    w.step(29);
    EXPECT_EQ(w.playing(0), -1);
    w.step(1);
    EXPECT_EQ(w.playing(0) == snd::kTheme, c.loops);
  }
}

TEST(ThemeMusic, MusicTurnedOnAfterTheStartDoesNotStartTheTheme) {
  SoundScene w;
  w.gameData.attributeDefaults = {{"PlayMusic", false}};
  w.sceneScripts(
      {scriptUse("Design_682_682_PlayThemeMusic", "Theme", {{"Music Track", snd::kTheme}, {"Start Music", true}})});
  w.start();
  w.setGame("PlayMusic", true);
  // These 100 steps last a second, far past the 300 ms at which the theme would have started, so a
  // late start would be seen.
  w.step(100);
  EXPECT_EQ(w.playing(0), -1);
}

}  // namespace
}  // namespace dx::testing
