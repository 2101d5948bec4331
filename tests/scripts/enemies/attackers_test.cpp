// The enemies that attack: the spider's strike, latch and release, paused and not; the gun's
// chain of shots inside and outside its range, with one chain however often the hero comes
// back and no burst before the first pause is drawn; its muzzle, aim and sound; the laser
// range switch; turning towards the hero; the boss sensor's announcements.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "support/packs/enemy_ai_pack.h"

namespace dx::testing {
namespace {

using namespace ai;

constexpr int kEnemyType = 700;

int count(const std::vector<std::string>& events, const std::string& name) {
  int n = 0;
  for (const std::string& e : events) n += e == name;
  return n;
}

bool playedSound(const SceneHarness& scene, int id) {
  for (int s : scene.played())
    if (s == id) return true;
  return false;
}

// --- The spider ----------------------------------------------------------------------------

// The hero at (500, 100), centre (508, 115); the spider level with him, its centre this far right.
SceneDesc spider(double distance, bool easy) {
  SceneDesc desc = arena(500, 100);
  desc.gameAttributes.push_back({"DifficultyEasy", easy});
  addEnemyType(desc, kEnemyType, 24, 14, {"Left", "Right", "Jump_L", "Jump_R", "Attack"},
               {scriptUse("Design_682_682_SpiderJump", "Spider Jump")});
  put(desc, kEnemyId, kEnemyType, 508 + distance - 12, 115 - 7);
  return desc;
}

bool latched(const SceneHarness& scene) { return isTrue(scene.actor(kEnemyId)->getValue("Spider Jump", "Attack")); }

TEST(SpiderJump, StrikesTheDelayAfterFindingTheHeroWithinItsRangeWhichHardMakesShorterAndSooner) {
  struct Case {
    bool easy;
    double distance;
    int strikeStep;  // -1: never
  };
  const Case cases[] = {{true, 50, 120}, {true, 80, -1}, {false, 50, -1}, {false, 30, 40}, {false, 40, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.easy ? "easy" : "hard") + " at " + numberToText(c.distance) + " px");
    SceneHarness scene(spider(c.distance, c.easy));
    const int steps = scene.stepUntil([&] { return latched(scene); }, 300);
    EXPECT_EQ(steps, c.strikeStep);
    EXPECT_EQ(playedSound(scene, 1128), c.strikeStep > 0) << "the hiss while the hero is in range";
    EXPECT_EQ(count(heard(scene, kHeroId), "SpiderAttack"), c.strikeStep > 0 ? 1 : 0);
  }
}

TEST(SpiderJump, ALatchedSpiderHoldsOnToTheHeroStrikingAgainUntilHeGetsAwayAndNeverHopsAgain) {
  SceneHarness scene(spider(50, true));
  ActorRef s = scene.actor(kEnemyId);
  ActorRef hero = scene.hero();
  ASSERT_EQ(scene.stepUntil([&] { return latched(scene); }, 300), 120);
  EXPECT_EQ(s->getAnimation(), "Attack");
  EXPECT_TRUE(s->ignoresGravity());
  EXPECT_NEAR(s->getX(), hero->getXCenter() - 40, 0.5);
  EXPECT_NEAR(s->getY(), hero->getYCenter() - 50, 0.5);
  EXPECT_EQ(heard(scene, kEnemyId), std::vector<std::string>{"Attack"});
  EXPECT_TRUE(playedSound(scene, 1145)) << "the bite, while sound effects are on";
  std::vector<Value>& hops = scene.watch(*s->behavior("Spider Jump"), "_Jump");
  scene.step(100);
  const int strikes = count(heard(scene, kHeroId), "SpiderAttack");
  EXPECT_GE(strikes, 4) << "one more strike for every tick in range";
  hero->setX(1000);
  scene.step(150);
  const int afterEscape = count(heard(scene, kHeroId), "SpiderAttack");
  const double x = s->getX(), y = s->getY();
  scene.step(300);
  EXPECT_EQ(count(heard(scene, kHeroId), "SpiderAttack"), afterEscape) << "out of range, the strikes do nothing";
  EXPECT_NEAR(s->getX(), x, 0.01);
  EXPECT_NEAR(s->getY(), y, 0.01) << "it stays where it last held on, without gravity";
  EXPECT_TRUE(hops.empty()) << "a latched spider never hops";
  EXPECT_EQ(s->getAnimation(), "Attack");
}

TEST(SpiderJump, AStrikeDueWhileTheGameIsPausedIsDroppedAndTheSpiderStrikesOnceItResumes) {
  SceneHarness scene(spider(50, true));
  ActorRef s = scene.actor(kEnemyId);
  scene.step(21);  // the first tick found the hero; a strike is due at step 120
  s->disableBehavior("Spider Jump");
  scene.step(200);
  EXPECT_FALSE(latched(scene));
  EXPECT_EQ(count(heard(scene, kHeroId), "SpiderAttack"), 0);
  s->enableBehavior("Spider Jump");
  EXPECT_GT(scene.stepUntil([&] { return latched(scene); }, 200), 0);
  EXPECT_EQ(count(heard(scene, kHeroId), "SpiderAttack"), 1);
}

TEST(SpiderJump, TheHissPlaysWithSoundEffectsOffButTheBiteDoesNot) {
  SceneHarness scene(spider(50, true));
  scene.engine().disableBehavior(&scene.behaviour("PlaySFX"));
  ASSERT_EQ(scene.stepUntil([&] { return latched(scene); }, 300), 120);
  EXPECT_TRUE(playedSound(scene, 1128));
  EXPECT_FALSE(playedSound(scene, 1145));
}

// --- The gun and its range switch ----------------------------------------------------------------

// A gun 20 × 20 at (600, 200), centre (610, 210); the hero level with it, its centre this far
// left. Each pause is exactly the minimum fire time of one second.
SceneDesc gun(double distance, bool laserRange = true, std::vector<std::pair<std::string, Value>> extra = {}) {
  SceneDesc desc = arena(610 - distance - 8, 210 - 15);
  std::vector<std::pair<std::string, Value>> values = {
      {"Projectile", kShotType}, {"Firing Speed", 0.01}, {"Minimum Fire Time", 1.0}, {"Maximum Fire Time", 0.5}};
  values.insert(values.end(), extra.begin(), extra.end());
  std::vector<ScriptUse> behaviours = {
      scriptUse("Design_841_841_EnemyFireProjectile", "Enemy Fire Projectile", values)};
  if (laserRange) behaviours.push_back(scriptUse("Design_700_700_LaserRange", "Laser Range"));
  addEnemyType(desc, kEnemyType, 20, 20, {"default"}, behaviours);
  put(desc, kEnemyId, kEnemyType, 600, 200);
  return desc;
}

// Steps to the time given and writes down when each shot was made (ms since the start); the
// moves put the hero at a distance at a time.
struct Move {
  int atMs;
  double distance;
};
std::vector<int> shotTimes(SceneHarness& scene, int untilMs, const std::vector<Move>& moves = {}) {
  std::vector<int> times;
  size_t shots = scene.actorsOfType(kShotType).size();
  for (int ms = 10; ms <= untilMs; ms += 10) {
    for (const Move& m : moves)
      if (m.atMs == ms) scene.hero()->setX(610 - m.distance - 8);
    scene.step();
    const size_t now = scene.actorsOfType(kShotType).size();
    for (; shots < now; ++shots) times.push_back(ms);
  }
  return times;
}

TEST(EnemyFire, ShootsOncePerPauseFromTheFirstRangeWatchWithNoBurstBeforeThePauseIsDrawn) {
  SceneHarness scene(gun(150));
  EXPECT_EQ(shotTimes(scene, 4400), (std::vector<int>{500, 1500, 2500, 3500}));
}

TEST(EnemyFire, TheHeroBetweenTheGunsRangeAndTheSwitchsIsShotAtOnlyAfterHeCameCloser) {
  struct Case {
    const char* name;
    std::vector<Move> moves;
    std::vector<int> shots;
  };
  const Case cases[] = {
      {"staying at 300 px", {{10, 300}}, {}},
      {"coming within 200 px, then backing off to 300", {{10, 150}, {1100, 300}}, {500, 1500, 2500, 3500, 4500}},
      {"coming back again and again: still one chain",
       {{10, 150}, {1100, 300}, {2100, 150}, {3100, 300}, {3600, 150}},
       {500, 1500, 2500, 3500, 4500}},
      {"going beyond 400 px ends the chain at its next shot; it starts again after he comes back closer",
       {{10, 150}, {1100, 500}, {3100, 300}, {4100, 150}},
       {500, 4500}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SceneHarness scene(gun(300));
    EXPECT_EQ(shotTimes(scene, 4900, c.moves), c.shots);
  }
}

TEST(EnemyFire, AHeroExactlyAtTheRangeNeitherStartsNorStopsTheGun) {
  SceneHarness scene(gun(200, false));
  EXPECT_TRUE(shotTimes(scene, 2000).empty());
  SceneHarness inRange(gun(150, false));
  EXPECT_EQ(shotTimes(inRange, 1100, {{600, 200}}), (std::vector<int>{500}));
  EXPECT_TRUE(isTrue(inRange.actor(kEnemyId)->getValue("Enemy Fire Projectile", "Ranger")));
}

TEST(EnemyFire, TheShotStartsAtTheMuzzleFliesFromThereToTheHerosAimPointAndSoundsWithEffectsOff) {
  // The gun centred at (100, 100), its muzzle 20 px ahead and 10 px up; the aim point is
  // ("Player X", "Player Y" + 25) = (300, 100).
  SceneDesc desc = gun(150, false, {{"Offset X", 20}, {"Offset Y", 10}, {"Firing Speed", 30}});
  desc.actors.back().x = 90;
  desc.actors.back().y = 90;
  desc.actors.front().x = 150;
  desc.actors.front().y = 100;
  desc.gameAttributes.push_back({"Player X", 300});
  desc.gameAttributes.push_back({"Player Y", 75});
  SceneHarness scene(desc);
  scene.engine().disableBehavior(&scene.behaviour("PlaySFX"));
  ASSERT_EQ(scene.stepUntil([&] { return !scene.actorsOfType(kShotType).empty(); }, 100), 50);
  ActorRef shot = scene.actorsOfType(kShotType).front();
  const double vx = shot->getXVelocity(), vy = shot->getYVelocity();
  EXPECT_NEAR(shot->getX() - vx * 0.1, 120, 0.01) << "the step's motion taken back";
  EXPECT_NEAR(shot->getY() - vy * 0.1, 90, 0.01);
  EXPECT_NEAR(std::hypot(vx, vy), 30, 1e-4);
  EXPECT_NEAR(vy / vx, 10.0 / 180.0, 1e-6) << "aimed from (120, 90), not from the mirrored (80, 90)";
  EXPECT_TRUE(playedSound(scene, kShotSound));
  bool onChannel6 = false;
  for (const SoundRecord& r : scene.sounds()) onChannel6 |= r.op == "play" && r.sound == kShotSound && r.channel == 6;
  EXPECT_TRUE(onChannel6);
}

// It acts on changes only: a gun that starts on with the hero far away stays on until he has
// come within the range once.
TEST(LaserRange, SwitchesTheGunOnWhenTheHeroComesWithinItsRangeAndOffWhenHeLeavesIt) {
  SceneHarness scene(gun(500));
  ActorRef g = scene.actor(kEnemyId);
  const struct {
    double distance;
    bool on;
  } path[] = {{500, true}, {399, true}, {401, false}, {600, false}, {300, true}, {400, true}, {450, false}};
  for (const auto& p : path) {
    SCOPED_TRACE(p.distance);
    scene.hero()->setX(610 - p.distance - 8);
    scene.step(40);
    EXPECT_EQ(g->isBehaviorEnabled("Enemy Fire Projectile"), p.on);
  }
}

// --- Turning towards the hero -----------------------------------------------------------------

TEST(AimAtHero, TurnsTheEnemySoThatItsXAxisPointsFromTheHerosAimPointToIt) {
  struct Case {
    double playerX, playerY, angle;
  };
  const Case cases[] = {
      {300, 75, std::numbers::pi}, {100, 175, -std::numbers::pi / 2}, {0, 0, std::atan2(75.0, 100.0)}};
  for (const Case& c : cases) {
    SCOPED_TRACE("aim point " + numberToText(c.playerX) + ", " + numberToText(c.playerY + 25));
    SceneDesc desc = arena(600, 300);  // clear of the enemy: "Player X" and "Player Y" aim it
    addEnemyType(desc, kEnemyType, 20, 20, {"default"}, {scriptUse("Design_682_682_AimAtHero", "Aim At Hero")});
    put(desc, kEnemyId, kEnemyType, 90, 90);  // centred at (100, 100)
    desc.gameAttributes.push_back({"Player X", c.playerX});
    desc.gameAttributes.push_back({"Player Y", c.playerY});
    SceneHarness scene(desc);
    scene.step(10);
    EXPECT_NEAR(std::remainder(scene.actor(kEnemyId)->getAngle() - c.angle, 2 * std::numbers::pi), 0, 1e-6);
  }
}

// --- The boss sensor ----------------------------------------------------------------------------

// The boss 40 × 48 level with the hero at (100, 100), its centre this far right of his.
SceneDesc sensedBoss(double distance) {
  SceneDesc desc = arena();
  addEnemyType(desc, kEnemyType, 40, 48, {"default"}, {scriptUse("Design_732_732_BossSensor", "Boss Sensor")});
  put(desc, kEnemyId, kEnemyType, 108 + distance - 20, 115 - 24);
  return desc;
}

TEST(BossSensor, AnnouncesOnceToTheSceneAndTheBossThatTheHeroCameWithinRange) {
  for (double distance : {699.0, 700.0}) {
    SCOPED_TRACE(distance);
    SceneHarness scene(sensedBoss(distance));
    scene.step(200);
    const int expected = distance < 700 ? 1 : 0;
    EXPECT_EQ(scene.eventCount("BossRange"), expected);
    EXPECT_EQ(count(heard(scene, kEnemyId), "BossRange"), expected);
  }
}

TEST(BossSensor, ABossKilledBeforeTheHeroCameNearStillAnnouncesItsDeath) {
  SceneHarness scene(sensedBoss(1000));
  scene.step(50);
  scene.engine().recycleActor(scene.actor(kEnemyId));
  scene.step();
  EXPECT_EQ(scene.eventCount("BossRange"), 0);
  EXPECT_EQ(scene.eventCount("BossDeath"), 1);
  EXPECT_EQ(heard(scene, kEnemyId), std::vector<std::string>{"BossDeath"}) << "and to the boss's own sounds";
}

}  // namespace
}  // namespace dx::testing
