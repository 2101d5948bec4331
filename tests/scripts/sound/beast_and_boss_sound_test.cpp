// The beast's voice on channel 4 and the boss fight's music, growl and footsteps.
#include <gtest/gtest.h>

#include <algorithm>

#include "support/packs/sound_pack.h"
#include "support/probe_scripts.h"

namespace dx::testing {
namespace {

// Plays out two scenes, one with a beast that carries BeastSound and one with a hero who walks up
// to a boss, and checks the log of sound operations, the channel volumes and what is playing.
// beastScene() and bossScene() register types, place actors, add the scene scripts and call
// start(), so whatever else the scene needs at its start must be added before them. After that,
// shouted events drive the beast and the hero's position drives the fight. A step is 10 ms, so
// times are counted in steps.
constexpr int kBeastType = 1213, kBeastId = 1;
constexpr int kBossType = 725, kBossId = 2, kHeroType = 1181, kHeroId = 3;

// Counts the play operations of one sound, from a log position taken with mark() or from the
// beginning. Loops are logged as an operation of their own and do not count.
int plays(SoundScene& w, int sound, size_t from = 0) {
  int n = 0;
  for (const SoundRecord& r : w.ops("play", from)) n += r.sound == sound;
  return n;
}

// --- The beast -------------------------------------------------------------------------

void beastScene(SoundScene& w, std::vector<std::pair<std::string, Value>> values, bool effects = true) {
  w.addType(kBeastType, 64, 48, 4).scripts = {scriptUse("Design_761_761_BeastSound", "BeastSound", std::move(values))};
  w.place(kBeastId, kBeastType, 200, 200);
  w.sceneScripts({}, true, effects);
  w.start();
}
std::vector<std::pair<std::string, Value>> beastVoice() {
  // The length of 3 s is there to be overruled: b_Walk brings its own period of 1042 ms.
  return {{"Walk Sound", snd::named("b_Walk")},
          {"Walk Sound Length", 3},
          {"ScreamSound", snd::kScream},
          {"Damage Sound", snd::kHit},
          {"Death Sound", snd::named("s_RatDie")}};
}
void shoutBeast(SoundScene& w, const char* event) { w.actor(kBeastId)->shout(event); }

TEST(BeastSound, ItsOwnWalkRepeatsEvery1042MsOnChannelFourAtFullVolume) {
  SoundScene w;
  beastScene(w, beastVoice());
  EXPECT_DOUBLE_EQ(w.volume(4), 1.0);
  // 104 steps are 1040 ms, just short of 1042; the tick comes with the step that reaches 1050.
  w.step(104);
  EXPECT_TRUE(w.ops("play").empty());
  w.step(1);
  ASSERT_EQ(w.ops("play").size(), 1u);
  EXPECT_EQ(w.ops("play")[0].channel, 4);
  EXPECT_EQ(w.ops("play")[0].sound, snd::named("b_Walk"));
}

TEST(BeastSound, AScreamMutesTheWalkForOneWalkPeriodAndASecondScreamDoesNotExtendIt) {
  SoundScene w;
  beastScene(w, {{"Walk Sound", snd::named("other_Walk")}, {"Walk Sound Length", 0.5}, {"ScreamSound", snd::kScream}});
  w.step(10);
  shoutBeast(w, "_customEvent_ScreamSound");
  EXPECT_DOUBLE_EQ(w.volume(4), 0);
  EXPECT_EQ(plays(w, snd::kScream), 1);
  EXPECT_NE(w.ops("play").back().channel, 4) << "the scream plays on another channel";
  // The walk period is 0.5 s, or 50 steps. The first scream comes at step 10 and the second at
  // step 30, so the volume returns at 60; an extended mute would last until 80.
  w.step(20);
  shoutBeast(w, "_customEvent_ScreamSound");
  EXPECT_EQ(plays(w, snd::kScream), 2) << "the second scream still sounds";
  w.step(29);
  EXPECT_DOUBLE_EQ(w.volume(4), 0);
  w.step(1);
  EXPECT_DOUBLE_EQ(w.volume(4), 1.0) << "back one walk period after the first scream";
}

TEST(BeastSound, ItsDeathMutesTheWalkTellsTheSceneOnceAndPlaysTheDeathSound) {
  SoundScene w;
  // The probe's event list is static and outlives a test, so it is emptied here and again at the
  // end to keep tests apart.
  ProbeHooks::reset();
  registerProbes(w.registry);
  w.scene.scripts.push_back(scriptUse("SceneProbe", "Listener"));
  beastScene(w, beastVoice());
  shoutBeast(w, "_customEvent_healthDepleted");
  EXPECT_DOUBLE_EQ(w.volume(4), 0);
  EXPECT_EQ(plays(w, snd::named("s_RatDie")), 1);
  EXPECT_EQ(
      std::count(ProbeHooks::events.begin(), ProbeHooks::events.end(), "Listener:forward _customEvent_BeastDeathSound"),
      1);
  ProbeHooks::reset();
}

TEST(BeastSound, WithEffectsOffNothingSoundsButAScreamStillMutesTheWalk) {
  SoundScene w;
  beastScene(w, beastVoice(), false);
  // Two seconds take in the walk tick due at 1050 ms, so the silence comes from the switch and not
  // from stopping too early.
  w.step(200);
  shoutBeast(w, "_customEvent_Damaged");
  shoutBeast(w, "_customEvent_Shield");
  shoutBeast(w, "_customEvent_ScreamSound");
  EXPECT_TRUE(w.ops("play").empty());
  EXPECT_DOUBLE_EQ(w.volume(4), 0);
}

TEST(BeastSound, BlockedHitsSoundTheShieldByDefaultAndAMissingSoundSilencesOnlyItsPath) {
  SoundScene w;
  beastScene(w, {{"Walk Sound Length", 1}});
  shoutBeast(w, "_customEvent_Shield");
  EXPECT_EQ(plays(w, snd::kShield), 1);
  shoutBeast(w, "_customEvent_ScreamSound");
  shoutBeast(w, "_customEvent_healthDepleted");
  EXPECT_DOUBLE_EQ(w.volume(4), 1.0) << "no scream or death sound: no mute";
}

// --- The boss fight --------------------------------------------------------------------

// A 1600-pixel level: the boss at x 1000, the hero far left, ambience on channel 1.
void bossScene(SoundScene& w, bool effects = true, bool withBoss = true) {
  w.scene.width = 1600;
  w.addType(kBossType, 40, 48, 4);
  w.addType(kHeroType, 16, 30, 0);
  if (withBoss) w.place(kBossId, kBossType, 1000, 200);
  w.place(kHeroId, kHeroType, 100, 200);
  // Atmosphere gives the fight a loop to stop on channel 1 and a behaviour to bring back
  // afterwards.
  w.sceneScripts({scriptUse("Design_725_725_Atmosphere", "Atmosphere", {{"Wind Sound", true}}),
                  scriptUse("Design_702_702_BossSound", "Boss Sound")},
                 true, effects);
  w.start();
}
void heroTo(SoundScene& w, double x) {
  w.actor(kHeroId)->setX(x);
  w.step();
}

TEST(BossSound, TheHerosFirstEntryStopsEverythingLoopsTheBossMusicAndStartsGrowlAndSteps) {
  SoundScene w;
  bossScene(w);
  ASSERT_EQ(w.playing(1), snd::kWind);
  // The region begins at 1000 - 200 = 800, so the 16-pixel-wide hero is outside at 700 and inside
  // at 820.
  heroTo(w, 700);
  EXPECT_EQ(w.ops("stopAll").size(), 0u) << "still outside: the region starts 200 px left of the boss";
  heroTo(w, 820);
  EXPECT_EQ(w.ops("stopAll").size(), 1u);
  EXPECT_EQ(w.playing(0), snd::kBossMusic);
  EXPECT_EQ(w.playing(1), -1) << "the ambience stopped too";
  // Counting starts after the entry: the first footstep comes 50 steps later and the first growl
  // 300 steps later, at 0.5 s and 3 s.
  const size_t mark = w.mark();
  w.step(49);
  EXPECT_EQ(plays(w, snd::kFeet, mark), 0);
  w.step(1);
  EXPECT_EQ(plays(w, snd::kFeet, mark), 1);
  w.step(249);
  EXPECT_EQ(plays(w, snd::kGrowl, mark), 0);
  w.step(1);
  EXPECT_EQ(plays(w, snd::kGrowl, mark), 1);
  heroTo(w, 100);
  heroTo(w, 820);
  EXPECT_EQ(w.ops("stopAll").size(), 1u) << "re-entering changes nothing";
}

TEST(BossSound, TheBossKilledStopsTheFightForGoodAndBringsTheAmbienceBehaviourBack) {
  SoundScene w;
  bossScene(w);
  heroTo(w, 820);
  w.step(100);
  w.engine().recycleActor(w.actor(kBossId));
  EXPECT_EQ(w.ops("stopAll").size(), 2u);
  EXPECT_FALSE(w.switchOn("Atmosphere"));
  w.step(20);
  EXPECT_TRUE(w.switchOn("Atmosphere"));
  const size_t mark = w.mark();
  w.step(1000);
  // A dead boss neither growls nor stomps on.
  EXPECT_EQ(plays(w, snd::kGrowl, mark) + plays(w, snd::kFeet, mark), 0);
  heroTo(w, 100);
  heroTo(w, 820);
  EXPECT_EQ(w.ops("stopAll").size(), 2u) << "the region went with the boss";
}

TEST(BossSound, GrowlAndStepsFollowTheEffectsSwitchAndTheBossMusicTheMusicSwitch) {
  SoundScene w;
  bossScene(w, false);
  w.engine().disableBehavior(&w.behaviour("PlayMusic"));
  heroTo(w, 820);
  EXPECT_EQ(w.playing(0), -1) << "music off: no boss music";
  // Long enough to reach the first growl, so the silence is the switch's doing.
  w.step(300);
  EXPECT_EQ(plays(w, snd::kGrowl) + plays(w, snd::kFeet), 0);
  w.engine().enableBehavior(&w.behaviour("PlaySFX"));  // the pause ends
  w.step(300);
  EXPECT_GT(plays(w, snd::kGrowl), 0);
  EXPECT_GT(plays(w, snd::kFeet), 0);
}

TEST(BossSound, TheRegionFollowsTheBossOnceASecond) {
  SoundScene w;
  bossScene(w);
  w.actor(kBossId)->setX(400);
  heroTo(w, 250);
  EXPECT_EQ(w.ops("stopAll").size(), 0u) << "the region has not moved yet";
  // Once moved, the region begins 200 px left of the boss at 400, that is at 200, and takes in the
  // hero at 250 although he has not moved.
  w.step(100);
  EXPECT_EQ(w.ops("stopAll").size(), 1u) << "moved to the boss: the standing hero is now inside";
}

TEST(BossSound, WithoutABossItStaysSilentAndSaysWhyInTheTrace) {
  SoundScene w;
  bossScene(w, true, false);
  heroTo(w, 820);
  w.step(500);
  EXPECT_TRUE(w.ops("stopAll").empty());
  EXPECT_TRUE(w.traced("Cannot add listener function to null region"));
}

TEST(BossSound, AHeroMadeAfterTheSceneStartedStillStartsTheFight) {
  SoundScene w;
  w.scene.width = 1600;
  w.addType(kBossType, 40, 48, 4);
  w.addType(kHeroType, 16, 30, 0);
  w.place(kBossId, kBossType, 1000, 200);
  w.sceneScripts({scriptUse("Design_702_702_BossSound", "Boss Sound")});
  w.start();
  Script& boss = w.behaviour("Boss Sound");
  // The hero appears outside the region and after start(), so the fight cannot rest on a hero
  // looked up when the scene began.
  const ActorRef hero = boss.createRecycledActor(boss.getActorType(kHeroType), 100, 200, MIDDLE);
  hero->setX(820);
  w.step();
  EXPECT_EQ(w.playing(0), snd::kBossMusic);
}

}  // namespace
}  // namespace dx::testing
