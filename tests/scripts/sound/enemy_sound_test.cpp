// An ordinary enemy's voice: the built-in lengths, the quiet start, walk and growl loops
// while active and on screen, hits spaced 200 ms apart, one death sound.
#include <gtest/gtest.h>

#include "support/packs/sound_pack.h"

namespace dx::testing {
namespace {

// Places one enemy with EnemySound and checks which of its walk, growl, hit and death sounds reach
// the play log, and when. enemyScene() does the setup and starts the scene; shouted events then
// activate, hurt or kill the enemy. The loop ticks run from the scene's start whether or not they
// may sound. The expected count is therefore found by listing the multiples of a sound's period,
// at 10 ms a step, and leaving out those in the first 2 s or before activation.
constexpr int kEnemyType = 514, kEnemyId = 1;

// One enemy with "EnemySound" (these values) on screen in a scene twice the view's width.
void enemyScene(SoundScene& w, std::vector<std::pair<std::string, Value>> values, bool effects = true) {
  w.scene.width = 1600;
  w.addType(kEnemyType, 20, 28, 4).scripts = {scriptUse("Design_725_725_EnemySound", "EnemySound", std::move(values))};
  w.place(kEnemyId, kEnemyType, 200, 200);
  w.sceneScripts({}, true, effects);
  w.start();
}

// Looks the script up on the placed enemy, so enemyScene() must have run and the enemy must still
// exist.
Script& voice(SoundScene& w) { return *w.actor(kEnemyId)->behavior("EnemySound"); }
double number(Script& s, const char* field) { return s.findAttribute(field)->toValue().number(); }
void shout(SoundScene& w, const char* event) { w.actor(kEnemyId)->shout(event); }
int plays(SoundScene& w, int sound, size_t from = 0) {
  int n = 0;
  for (const SoundRecord& r : w.ops("play", from)) n += r.sound == sound;
  return n;
}

TEST(EnemySound, TheGamesOwnSoundsBringTheirLengthsAndOthersKeepTheDatas) {
  struct Case {
    const char* attribute;
    const char* sound;
    const char* lengthField;
    const char* lengthAttribute;
    double expected;
  };
  // Each row offers 0.5 s as the data's length. Sounds with a built-in length override it;
  // other_Walk as a walk and b_Walk as a death sound keep it. The growl row with other_Walk sets
  // the walk's length instead, so the growl speed stays at its default of 2.0.
  const Case cases[] = {
      {"Walk Sound", "s_AlienPod", "_WalkSoundLength", "Walk Sound Length", 5.89},
      {"Walk Sound", "BossWalk", "_WalkSoundLength", "Walk Sound Length", 0.79},
      {"Walk Sound", "s_RatRun", "_WalkSoundLength", "Walk Sound Length", 4.69},
      {"Walk Sound", "s_SkeletonWalk", "_WalkSoundLength", "Walk Sound Length", 0.87},
      {"Walk Sound", "s_SpiderWalk", "_WalkSoundLength", "Walk Sound Length", 1.75},
      {"Walk Sound", "z_Snarl_2", "_WalkSoundLength", "Walk Sound Length", 4.45},
      {"Walk Sound", "z_Snarl_1", "_WalkSoundLength", "Walk Sound Length", 4.88},
      {"Growl Sound", "BossGrowl", "_GrowlLoopSpeed", "Growl Loop Speed", 3.56},
      {"Growl Sound", "s_Ghost1", "_GrowlLoopSpeed", "Growl Loop Speed", 5.73},
      {"Growl Sound", "s_Ghost2", "_GrowlLoopSpeed", "Growl Loop Speed", 6.03},
      {"Death Sound", "s_BossDeath", "_DeathSoundLength", "Death Sound Length", 2.31},
      {"Death Sound", "s_RatDie", "_DeathSoundLength", "Death Sound Length", 0.92},
      {"Death Sound", "Boss_Explodes", "_DeathSoundLength", "Death Sound Length", 3.0},
      {"Death Sound", "z_ZF1_death", "_DeathSoundLength", "Death Sound Length", 1.98},
      {"Death Sound", "z_ZF2_death", "_DeathSoundLength", "Death Sound Length", 1.48},
      {"Death Sound", "z_ZM1_death", "_DeathSoundLength", "Death Sound Length", 1.9},
      {"Walk Sound", "other_Walk", "_WalkSoundLength", "Walk Sound Length", 0.5},
      {"Growl Sound", "other_Walk", "_GrowlLoopSpeed", "Walk Sound Length", 2.0},  // the default stands
      {"Death Sound", "b_Walk", "_DeathSoundLength", "Death Sound Length", 0.5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.attribute) + " " + c.sound);
    SoundScene w;
    enemyScene(w, {{c.attribute, snd::named(c.sound)}, {c.lengthAttribute, 0.5}});
    EXPECT_DOUBLE_EQ(number(voice(w), c.lengthField), c.expected);
  }
}

TEST(EnemySound, AnActiveEnemyOnScreenWalksAtItsSoundsPeriodAfterTheQuietStart) {
  SoundScene w;
  const int walk = snd::named("s_SpiderWalk");
  enemyScene(w, {{"Walk Sound", walk}, {"Walk Sound Length", 9}});
  shout(w, "_customEvent_Follow");
  // Ticks fall at 1750, 3500 and 5250 ms, so the first sound comes at step 350 and the second at
  // step 525.
  w.step(349);
  EXPECT_EQ(plays(w, walk), 0) << "the tick at 1750 ms is in the quiet start";
  w.step(1);
  EXPECT_EQ(plays(w, walk), 1) << "1750 ms, not the data's 9 s";
  w.step(175);
  EXPECT_EQ(plays(w, walk), 2);
}

TEST(EnemySound, ItStaysQuietForTwoSecondsAndWalksOnlyOnceActivated) {
  SoundScene w;
  const int walk = snd::named("BossWalk"), growl = snd::named("BossGrowl");
  enemyScene(w, {{"Walk Sound", walk}, {"Growl Sound", growl}, {"Damage Sound", snd::kHit}});
  w.step(150);
  shout(w, "_customEvent_Follow");
  // This ends at 2290 ms: the walk ticks at 790 and 1580 fell in the quiet start and the next is
  // due at 2370. The first growl tick comes at 3560 ms, within the 500 steps that follow.
  w.step(79);
  EXPECT_EQ(plays(w, walk), 0) << "in the quiet start nothing sounds";
  w.step(500);
  EXPECT_GT(plays(w, walk), 0);
  EXPECT_GT(plays(w, growl), 0);
}

TEST(EnemySound, NeverActivatedItHasNoLoopsButItsHitsSound) {
  SoundScene w;
  const int walk = snd::named("BossWalk");
  enemyScene(w, {{"Walk Sound", walk}, {"Damage Sound", snd::kHit}});
  // Five seconds hold several walk ticks after the quiet start, so the silence comes from the
  // missing Follow event.
  w.step(500);
  shout(w, "_customEvent_Damaged");
  EXPECT_EQ(plays(w, walk), 0);
  EXPECT_EQ(plays(w, snd::kHit), 1);
}

TEST(EnemySound, StaticSilencesTheLoopsOnlyUntilTheNextPollWhileOnScreen) {
  SoundScene w;
  const int walk = snd::named("BossWalk");  // every 790 ms
  enemyScene(w, {{"Walk Sound", walk}});
  shout(w, "_customEvent_Follow");
  w.step(237);  // 2370 ms: the tick of 2370 sounds
  ASSERT_EQ(plays(w, walk), 1);
  shout(w, "_customEvent_Static");  // the poll at 2500 ms turns it back on
  w.step(79);
  EXPECT_EQ(plays(w, walk), 2) << "the tick of 3160 ms comes after the poll";

  // Off screen the poll keeps it quiet.
  w.actor(kEnemyId)->setX(1400);
  // These steps give the poll time to find the enemy off screen. The 3 s after the mark would
  // otherwise hold four walk ticks, from 3950 to 6320 ms.
  w.step(60);
  const size_t mark = w.mark();
  w.step(300);
  EXPECT_EQ(plays(w, walk, mark), 0);
}

TEST(EnemySound, HitsWithin200MsGiveOneSoundAndALaterHitAnother) {
  SoundScene w;
  enemyScene(w, {{"Damage Sound", snd::kHit}});
  w.step(200);
  shout(w, "_customEvent_Damaged");
  // The hits come at 2000, 2190 and 2200 ms: the second is 190 ms after the first and stays
  // silent, the third is a full 200 ms after it and sounds.
  w.step(19);
  shout(w, "_customEvent_Damaged");
  EXPECT_EQ(plays(w, snd::kHit), 1);
  w.step(1);
  shout(w, "_customEvent_Damaged");
  EXPECT_EQ(plays(w, snd::kHit), 2);
}

// Left set, the latch of a hit in the quiet start would keep the enemy's hits mute for
// the rest of its life.
TEST(EnemySound, AHitInTheQuietStartIsSilentButDoesNotMuteLaterHits) {
  SoundScene w;
  enemyScene(w, {{"Damage Sound", snd::kHit}});
  w.step(50);
  shout(w, "_customEvent_Damaged");
  EXPECT_EQ(plays(w, snd::kHit), 0);
  // Moves from 500 ms to 2500 ms, past the quiet start.
  w.step(200);
  shout(w, "_customEvent_Damaged");
  EXPECT_EQ(plays(w, snd::kHit), 1);
}

TEST(EnemySound, ABossKilledPlaysOneDeathSoundThatOutlivesIt) {
  SoundScene w;
  const int death = snd::named("s_BossDeath");
  // At a length of 2310 ms the sound must still hold its channel one second after the enemy is
  // recycled.
  w.addSound(death, "s_BossDeath", 2310);
  enemyScene(w, {{"Death Sound", death}});
  w.step(200);
  shout(w, "_customEvent_healthDepleted");
  // A second event for the same death, which must add no second sound.
  shout(w, "_customEvent_BossDeath");
  EXPECT_EQ(plays(w, death), 1);
  const int channel = w.ops("play").back().channel;
  w.engine().recycleActor(w.actor(kEnemyId));
  w.step(100);
  EXPECT_EQ(w.playing(channel), death);
}

TEST(EnemySound, WithEffectsOffTheTicksPlayNothingAndNothingIsCaughtUp) {
  SoundScene w;
  const int walk = snd::named("BossWalk");
  enemyScene(w, {{"Walk Sound", walk}, {"Damage Sound", snd::kHit}}, false);
  shout(w, "_customEvent_Follow");
  w.step(400);
  shout(w, "_customEvent_Damaged");
  EXPECT_TRUE(w.ops("play").empty());
  w.engine().enableBehavior(&w.behaviour("PlaySFX"));
  // The ticks up to 3950 ms passed in silence. These 79 steps end at 4790 ms and take in a single
  // tick, the one at 4740.
  w.step(79);
  EXPECT_EQ(plays(w, walk), 1) << "only the next tick";
}

}  // namespace
}  // namespace dx::testing
