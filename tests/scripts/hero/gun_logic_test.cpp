#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

SceneHarness gunScene(Value weapon, Value ammunition, double minFireTime = 0.2) {
  SceneDesc layout =
      combatMission({scriptUse("Design_833_833_GunLogic", "GunLogic", {{"Min Fire Time", minFireTime}})});
  layout.gameAttributes.insert(layout.gameAttributes.end(), {{"WeaponArmed", weapon}, {"Ammunition", ammunition}});
  return SceneHarness(layout);
}

double number(const Value& v) { return v.isNumber() ? v.number() : std::nan(""); }

// Where a bullet was made: a bullet made at a key press has moved through one physics step
// (a velocity of 1 is 10 px/s) by the time the test looks.
double madeAtX(const ActorRef& b, int steps) { return b->getX() - b->getXVelocity() * 0.1 * steps; }
double madeAtY(const ActorRef& b, int steps) { return b->getY() - b->getYVelocity() * 0.1 * steps; }

struct MagazineCase {
  double ammunition, mags, load;
};

TEST(GunLogic, MagazineSetUpSplitsTheRoundsIntoSpareMagazinesAndALoad) {
  // Weapon 1 holds 6 rounds; the set-up rounds the spare count half up (17 / 6 gives 3 - 1).
  const MagazineCase cases[] = {{20, 2, 6}, {17, 2, 6}, {10, 0, 6}, {4, 0, 4}, {0, 0, 0}};
  for (const MagazineCase& c : cases) {
    SCOPED_TRACE("Ammunition " + std::to_string(c.ammunition));
    SceneHarness scene = gunScene(1, c.ammunition);
    scene.step(29);
    EXPECT_TRUE(scene.heroValue("LOAD").isNull()) << "published only by the set-up timers";
    EXPECT_EQ(scene.heroValue("RELOAD"), Value(false));
    scene.step(2);
    EXPECT_EQ(number(scene.heroValue("MAGS")), c.mags);
    EXPECT_EQ(number(scene.heroValue("LOAD")), c.load);
  }
}

TEST(GunLogic, MagazineSizeAndSoundFollowTheWeapon) {
  const std::pair<int, double> magazines[] = {{1, 6}, {2, 12}, {3, 20}, {5, 30}, {8, 50}, {0, 20}, {9, 20}};
  for (const auto& [weapon, size] : magazines) {
    SceneHarness scene = gunScene(weapon, 100);
    EXPECT_EQ(number(scene.heroAttribute("GunLogic", "Magazine Size")), size) << "weapon " << weapon;
  }
}

struct Cadence {
  int weapon;
  size_t bullets;  // holding "Fire" for one second
  int sound;
};

TEST(GunLogic, HoldingFireShootsOncePerPressOrOncePerCoolDownByWeapon) {
  const Cadence cases[] = {{1, 1, 714}, {2, 1, 1225}, {3, 5, 439},  {4, 5, 713}, {5, 5, 715},
                           {6, 5, 645}, {7, 3, 716},  {8, 10, 715}, {0, 0, 0}};
  for (const Cadence& c : cases) {
    SCOPED_TRACE("weapon " + std::to_string(c.weapon));
    SceneHarness scene = gunScene(c.weapon, 200);
    scene.step(31);
    scene.clearSounds();
    scene.press("Fire");
    scene.step(100);
    EXPECT_EQ(scene.actorsOfType(kBullet).size(), c.bullets);
    if (c.bullets) {
      ASSERT_FALSE(scene.played().empty());
      EXPECT_EQ(scene.played().front(), c.sound);
    }
  }
}

TEST(GunLogic, EachShotCostsOneRoundWhenItsCoolDownEnds) {
  SceneHarness scene = gunScene(1, 20);
  scene.step(31);
  scene.press("Fire");
  scene.step(19);
  EXPECT_EQ(scene.actorsOfType(kBullet).size(), 1u);
  EXPECT_EQ(scene.game("Ammunition"), Value(20));
  EXPECT_EQ(scene.eventCount("UpdateLoad"), 1) << "the set-up's only";
  scene.step();
  EXPECT_EQ(scene.game("Ammunition"), Value(19));
  EXPECT_EQ(scene.heroValue("LOAD"), Value(5));
  EXPECT_EQ(scene.eventCount("UpdateLoad"), 2);
}

TEST(GunLogic, BulletLeavesFromTheFacingSideAndLowerWhenDucking) {
  struct Case {
    int weapon;
    bool right, duck;
    double dx, dy, vx;
    const char* animation;
  };
  const Case cases[] = {{1, true, false, 28, 10, 60, "right"},  {1, false, false, -28, 10, -60, "left"},
                        {2, true, true, 28, 27, 60, "right2"},  {8, false, true, -37, 33, -60, "left1"},
                        {8, true, false, 37, 14, 60, "right1"}, {3, false, false, -28, 10, -60, "left1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE("weapon " + std::to_string(c.weapon) + (c.right ? " right" : " left") + (c.duck ? " ducking" : ""));
    SceneHarness scene = gunScene(c.weapon, 100);
    scene.step(31);
    scene.hero()->setActorValue("Facing Right?", c.right);
    scene.hero()->setActorValue("duck", c.duck ? Value("true") : Value(false));
    const double x = scene.hero()->getX(true), y = scene.hero()->getY(true);
    scene.press("Fire");
    scene.step();
    auto bullets = scene.actorsOfType(kBullet);
    ASSERT_EQ(bullets.size(), 1u);
    const int moved = c.weapon <= 2 ? 1 : 0;  // weapons 1 and 2 fire at the key press
    EXPECT_NEAR(madeAtX(bullets[0], moved), x + c.dx, 1e-3);
    EXPECT_NEAR(madeAtY(bullets[0], moved), y + c.dy, 1e-3);
    EXPECT_NEAR(bullets[0]->getXVelocity(), c.vx, 1e-9);
    EXPECT_EQ(bullets[0]->getAnimation(), c.animation);
  }
}

TEST(GunLogic, SpreadFiresThreeBulletsForOneRound) {
  SceneHarness scene = gunScene(7, 20);
  scene.step(31);
  scene.hero()->setActorValue("Facing Right?", true);
  const double x = scene.hero()->getX(true), y = scene.hero()->getY(true);
  scene.press("Fire");
  scene.step();
  auto bullets = scene.actorsOfType(kBullet);
  ASSERT_EQ(bullets.size(), 3u);
  const double dy[] = {13, 10, 7}, vx[] = {0.95 * 60, 60, 0.9 * 60}, vy[] = {7, 0, -7};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(madeAtX(bullets[i], 1), x + 28, 1e-3);
    EXPECT_NEAR(madeAtY(bullets[i], 1), y + dy[i], 1e-3);
    EXPECT_NEAR(bullets[i]->getXVelocity(), vx[i], 1e-9);
    EXPECT_NEAR(bullets[i]->getYVelocity(), vy[i], 1e-9);
    EXPECT_EQ(bullets[i]->getAnimation(), "right3");
  }
  scene.step(20);
  EXPECT_EQ(scene.game("Ammunition"), Value(19));
  EXPECT_EQ(scene.heroValue("LOAD"), Value(19));
  // Every other key pressed while "Fire" stays held fires again once the cool-down is over.
  scene.tap("Jump");
  EXPECT_EQ(scene.actorsOfType(kBullet).size(), 6u);
}

// The default pad bindings' trigger and Y button, as the mission's control set-up maps them.
void bindPad(SceneHarness& scene) {
  scene.engine().input().enableJoystick();
  scene.engine().input().mapJoystickButton("0, +axis 5", "Fire");
  scene.engine().input().mapJoystickButton("0, 3", "Jump");
}

// The pistols fire once per pull of the trigger, the shotgun at every bound pad press while the
// trigger is held; a pad button bound to nothing is no key press.
TEST(GunLogic, PadTriggerFiresThePressWeaponsOncePerPull) {
  struct Case {
    int weapon;
    size_t perShot;
    int shotsFromJumpWhileHeld;  // "0, 3" going down with the trigger held
  };
  const Case cases[] = {{1, 1, 0}, {2, 1, 0}, {7, 3, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("weapon " + std::to_string(c.weapon));
    SceneHarness scene = gunScene(c.weapon, 100);
    scene.step(31);
    bindPad(scene);
    scene.padAxis(5, 1);
    scene.step();
    EXPECT_EQ(scene.actorsOfType(kBullet).size(), c.perShot);
    scene.step(24);
    scene.padAxis(5, 0);
    scene.step(5);
    for (int pull = 1; pull < 4; ++pull) {
      scene.padAxis(5, 1);
      scene.step(25);
      scene.padAxis(5, 0);
      scene.step(5);
    }
    // Each shot costs its round when its cool-down ends.
    EXPECT_EQ(scene.game("Ammunition"), Value(96));
    EXPECT_EQ(scene.heroAttribute("GunLogic", "Fire"), Value(false));

    scene.padAxis(5, 1);
    scene.step(100);  // held: no repeat
    EXPECT_EQ(scene.game("Ammunition"), Value(95));
    scene.pad("0, 3");
    scene.step(25);
    scene.pad("0, 3", false);
    scene.pad("0, 7");
    scene.step(25);
    scene.pad("0, 7", false);
    EXPECT_EQ(scene.game("Ammunition"), Value(95 - c.shotsFromJumpWhileHeld));
  }
}

struct ReloadCase {
  const char* name;
  double ammunition;
  int shotsFirst;
  double mags, load;  // after the reload
  bool refilled;      // sound and event
};

TEST(GunLogic, ReloadTakesASpareMagazineOrTheLastRoundsAndBlocksForAWhile) {
  const ReloadCase cases[] = {
      {"a spare magazine", 20, 1, 1, 6, true},
      {"no spare magazine", 10, 2, 0, 6, true},  // 8 rounds left: a full 6
      {"the last rounds", 8, 6, 0, 2, true},     // an empty magazine and 2 rounds
      {"no rounds", 0, 0, 0, 0, false},
  };
  for (const ReloadCase& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness scene = gunScene(1, c.ammunition);
    scene.step(31);
    for (int i = 0; i < c.shotsFirst; ++i) {
      scene.tap("Fire");
      scene.step(20);
    }
    scene.clearSounds();
    scene.clearEvents();
    scene.press("Reload");
    scene.step();
    EXPECT_EQ(scene.heroValue("RELOAD"), Value(true));
    EXPECT_EQ(number(scene.heroValue("MAGS")), c.mags);
    EXPECT_EQ(number(scene.heroValue("LOAD")), c.load);
    EXPECT_EQ(scene.played(), c.refilled ? std::vector<int>{1154} : std::vector<int>{});
    EXPECT_EQ(scene.eventCount("UpdateLoad"), c.refilled ? 1 : 0);
    scene.release("Reload");
    scene.tap("Fire");
    EXPECT_EQ(scene.actorsOfType(kBullet).size(), static_cast<size_t>(c.shotsFirst)) << "blocked while reloading";
    scene.step(130);
    EXPECT_EQ(scene.heroValue("RELOAD"), Value(false));
    scene.tap("Fire");
    EXPECT_EQ(scene.actorsOfType(kBullet).size(), static_cast<size_t>(c.shotsFirst) + (c.load > 0 ? 1 : 0));
  }
}

TEST(GunLogic, EmptyMagazineBlocksTheGunUntilAReloadEvenWithRoundsLeft) {
  SceneHarness scene = gunScene(1, 8);
  scene.step(31);
  for (int i = 0; i < 7; ++i) {
    scene.tap("Fire");
    scene.step(20);
  }
  EXPECT_EQ(scene.actorsOfType(kBullet).size(), 6u);
  EXPECT_EQ(scene.game("Ammunition"), Value(2));
  EXPECT_EQ(scene.heroValue("LOAD"), Value(0));
  // A pickup adds a spare magazine but does not free the gun.
  scene.setGame("Ammunition", 14);
  scene.hero()->shout("_customEvent_AmmoPickup");
  EXPECT_EQ(scene.heroValue("MAGS"), Value(1));
  scene.tap("Fire");
  EXPECT_EQ(scene.actorsOfType(kBullet).size(), 6u);
}

TEST(GunLogic, ReloadWithAFullMagazineDoesNothing) {
  SceneHarness scene = gunScene(1, 20);
  scene.step(31);
  scene.clearSounds();
  scene.tap("Reload");
  EXPECT_EQ(scene.heroValue("RELOAD"), Value(false));
  EXPECT_EQ(scene.heroValue("MAGS"), Value(2));
  EXPECT_TRUE(scene.played().empty());
}

TEST(GunLogic, FireHeldFromTheSceneStartDoesNotJamTheGun) {
  // Fewer rounds than a magazine: the load is there from the start, so the first shot
  // cannot take it to -1.
  SceneHarness scene = gunScene(3, 4);
  scene.press("Fire");
  scene.step(100);
  EXPECT_EQ(scene.actorsOfType(kBullet).size(), 4u);
  EXPECT_EQ(scene.game("Ammunition"), Value(0));
  EXPECT_EQ(scene.heroValue("LOAD"), Value(0));
}

// The magazine set-up (at 300 ms) and a reload's end free the gun; while a shot's cool-down is
// still to end, its round is not yet spent, so freeing the gun then would let a second shot
// follow too soon and spend the same round, running the load below 0 and jamming the gun.
TEST(GunLogic, NothingFreesTheGunBeforeAShotsCoolDownEnds) {
  struct Case {
    const char* name;
    int firstShotAt;     // steps after the scene start
    double minFireTime;  // seconds
    bool reloadDuringCoolDown;
  };
  const Case cases[] = {
      {"a shot just before the set-up", 25, 0.2, false},
      {"a reload ending while a slow gun cools down", 40, 1.5, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness scene = gunScene(1, 20, c.minFireTime);
    scene.step(c.firstShotAt);
    if (c.reloadDuringCoolDown) {
      scene.tap("Fire");  // a round spent, so a reload has something to refill
      scene.step(160);
    }
    scene.clearSounds();
    scene.tap("Fire");
    if (c.reloadDuringCoolDown) scene.tap("Reload");
    std::vector<int> shotSteps;
    double lowest = 99;
    for (int step = 0; step < 400; step += 2) {  // a tap is two steps: press, release
      scene.tap("Fire");
      lowest = std::min(lowest, number(scene.heroValue("LOAD")));
      for (int sound : scene.played())
        if (sound == 714) shotSteps.push_back(step);
      scene.clearSounds();
    }
    EXPECT_GE(lowest, 0) << "the load the HUD shows";
    // Shots are told apart to within a tap's two steps, the first read one tap late.
    for (size_t i = 1; i < shotSteps.size(); ++i)
      EXPECT_GE(shotSteps[i] - shotSteps[i - 1], c.minFireTime * 100 - 4) << "shot " << i + 1 << " came too soon";
  }
}

TEST(GunLogic, UnusableAmmunitionReadsAsNoRounds) {
  for (const Value& bad : {Value("lots"), Value("inf"), Value()}) {
    SCOPED_TRACE(toText(bad));
    SceneHarness scene = gunScene(3, bad);
    scene.press("Fire");
    scene.step(40);
    EXPECT_TRUE(scene.actorsOfType(kBullet).empty());
    EXPECT_EQ(scene.heroValue("MAGS"), Value(0));
  }
}

}  // namespace
}  // namespace dx::testing
