// Ambience and rain: which loop a scene keeps on channel 1, and the shower's drops.
#include <gtest/gtest.h>

#include <cmath>

#include "support/packs/sound_pack.h"

namespace dx::testing {
namespace {

// Builds scenes with the Atmosphere behaviour and checks the loop heard on channel 1 and the
// raindrops alive in the engine. drops() picks the drops out of the live actors by the type id
// kDrop, so a test about rain registers that type with addType() before start(). A step is 10 ms,
// which lets the tests stop just before a tick and then exactly on it.
constexpr int kDrop = 1006;

std::vector<ActorRef> drops(SoundScene& w) {
  std::vector<ActorRef> out;
  for (const auto& a : w.engine().liveActors())
    if (a->getType() && a->getType()->id == kDrop && a->isAlive()) out.emplace_back(a);
  return out;
}

TEST(Atmosphere, TheLastAmbienceSetIsTheOneThatKeepsPlayingOnChannelOne) {
  struct Case {
    const char* name;
    bool rain, cave, wind, effects;
    int heard;  // -1: nothing
    int loops;
  };
  // The loops start in the order rain, cave, wind on one channel, each replacing the one before:
  // all three switched on make three loop operations but leave the wind playing.
  const Case cases[] = {
      {"rain", true, false, false, true, snd::kRain, 1},
      {"cave", false, true, false, true, snd::kCave, 1},
      {"rain and cave", true, true, false, true, snd::kCave, 2},
      {"all three", true, true, true, true, snd::kWind, 3},
      {"none", false, false, false, true, -1, 0},
      {"effects switched off", true, true, true, false, -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SoundScene w;
    w.sceneScripts({scriptUse("Design_725_725_Atmosphere", "Atmosphere",
                              {{"Rain Sound", c.rain}, {"Cave Sound", c.cave}, {"Wind Sound", c.wind}})},
                   true, c.effects);
    w.start();
    EXPECT_EQ(w.playing(1), c.heard);
    EXPECT_EQ(w.ops("loop").size(), static_cast<size_t>(c.loops));
    // Turning effects on late must not start a loop that was held back on entry, so the last row
    // still hears nothing.
    w.engine().enableBehavior(&w.behaviour("PlaySFX"));
    w.step(50);
    EXPECT_EQ(w.playing(1), c.heard) << "nothing starts later in the scene";
  }
}

TEST(Atmosphere, EachTickDropsTheWholeNumberOfDropsFromTheTopOfTheViewAcrossTheScene) {
  SoundScene w;
  w.addType(kDrop, 2, 2);
  w.scene.width = 1200;
  w.scene.height = 960;
  w.scene.cameraY = 300;
  w.sceneScripts({scriptUse("Design_725_725_Atmosphere", "Atmosphere",
                            {{"Rain FX", true}, {"Rain Number", 2.9}, {"Rain Timing", 0.5}})});
  w.start();
  const double top = w.behaviour("Atmosphere").getScreenY();
  // With a top of 0, view and scene would begin at the same height and the check on the drops' y
  // could not tell them apart.
  ASSERT_GT(top, 0);
  // A timing of 0.5 s is 50 steps: the 49th makes nothing and the 50th makes two drops, 2.9 being
  // cut to a whole number. The next tick, at step 100, falls in the 55 steps further down and
  // brings the count to four.
  w.step(49);
  EXPECT_TRUE(drops(w).empty());
  w.step(1);
  const std::vector<ActorRef> first = drops(w);
  ASSERT_EQ(first.size(), 2u);
  for (const ActorRef& d : first) {
    EXPECT_GE(d->getX(), 0);
    EXPECT_LE(d->getX(), 1200);
    EXPECT_NEAR(d->getY(), top, 5) << "falling from the top of the view (one step ago), not of the scene";
    EXPECT_GT(d->getYVelocity(), 0) << "down";
    EXPECT_LE(d->getXVelocity(), 0) << "and a little to the left";
    // At 115 degrees the downward speed is about 2.1 times the leftward one, so a factor of 2 just
    // lets the whole range pass.
    EXPECT_GT(d->getYVelocity(), -2 * d->getXVelocity()) << "mostly down: 95 to 115 degrees";
  }
  w.step(5);
  for (const ActorRef& d : first) {
    EXPECT_GE(d->getScaleX(), 0.5);
    EXPECT_LE(d->getScaleX(), 1.2);
    EXPECT_GE(d->getScaleY(), 3.59);
    EXPECT_LE(d->getScaleY(), 9.5);
  }
  w.step(50);
  EXPECT_EQ(drops(w).size(), 4u);
}

TEST(Atmosphere, TheShowerFollowsTheViewWhenTheCameraMoves) {
  SoundScene w;
  w.addType(kDrop, 2, 2);
  w.scene.height = 1600;
  w.sceneScripts({scriptUse("Design_725_725_Atmosphere", "Atmosphere", {{"Rain FX", true}, {"Rain Number", 1}})});
  w.start();
  Script& atmosphere = w.behaviour("Atmosphere");
  for (double cameraY : {0.0, 600.0, 1200.0}) {
    SCOPED_TRACE(cameraY);
    // The camera is placed by its centre, so adding 160 puts the view's top at cameraY. This step
    // and the 19 below span one 200 ms period, enough for a drop from the new top.
    atmosphere.moveCamera(240, cameraY + 160);
    w.step();
    const double top = atmosphere.getScreenY();
    ASSERT_NEAR(top, cameraY, 1) << "the view's top";
    w.step(19);
    const std::vector<ActorRef> now = drops(w);
    ASSERT_FALSE(now.empty());
    EXPECT_NEAR(now.back()->getY(), top, 5) << "the newest drop falls from the view's top";
  }
}

TEST(Atmosphere, DropsGoBackToThePoolSoALongShowerKeepsASteadyCount) {
  SoundScene w;
  w.addType(kDrop, 2, 2);
  w.sceneScripts({scriptUse("Design_725_725_Atmosphere", "Atmosphere", {{"Rain FX", true}})});
  w.start();
  w.step(1000);  // ten seconds of ten drops every 200 ms
  // Fifty ticks make 500 drops in all. With 60 to 80 alive, a drop lasts six to eight ticks, about
  // 1.2 to 1.6 s.
  EXPECT_LE(drops(w).size(), 80u);
  EXPECT_GE(drops(w).size(), 60u);
}

TEST(Atmosphere, SwitchedOffByNameTheShowerGoesOnAndTheLoopKeepsPlaying) {
  SoundScene w;
  w.addType(kDrop, 2, 2);
  w.sceneScripts({scriptUse("Design_725_725_Atmosphere", "Atmosphere", {{"Rain FX", true}, {"Rain Sound", true}})});
  w.start();
  w.engine().disableBehavior(&w.behaviour("Atmosphere"));
  w.step(20);
  EXPECT_EQ(drops(w).size(), 10u);
  EXPECT_EQ(w.playing(1), snd::kRain);
  w.engine().enableBehavior(&w.behaviour("Atmosphere"));
  EXPECT_EQ(w.starts(snd::kRain), 1) << "enabling again restarts nothing";
}

TEST(Atmosphere, NoDropsWithoutAPositiveNumberOrPeriod) {
  for (const auto& [number, timing] : {std::pair{0.0, 0.2}, {-3.0, 0.2}, {10.0, 0.0}}) {
    SCOPED_TRACE(std::to_string(number) + " drops every " + std::to_string(timing) + " s");
    SoundScene w;
    w.addType(kDrop, 2, 2);
    w.sceneScripts({scriptUse("Design_725_725_Atmosphere", "Atmosphere",
                              {{"Rain FX", true}, {"Rain Number", number}, {"Rain Timing", timing}})});
    w.start();
    // One second would hold five ticks of 0.2 s.
    w.step(100);
    EXPECT_TRUE(drops(w).empty());
  }
}

}  // namespace
}  // namespace dx::testing
