// Enemy health and kill bookkeeping: the damage of each hit by difficulty and hit power, the
// order of the death events, "EnemyCount" and "EnemyList" across a reload, and the enemy
// that no count includes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/enemies/Design_800_800_HealthManagerEnemy.h"
#include "support/packs/enemy_pack.h"

namespace dx::testing {
namespace {

using namespace enemy;
using Health = Design_800_800_HealthManagerEnemy;

// The same number serves as the placed id and as the value expected in "EnemyList", which records
// a dead enemy under the id it was placed with.
constexpr int kEnemyId = 10;

// The behaviour is looked up by its attached name on the placed actor. The reference belongs to
// that actor, so after a kill it is good for reading only until the actor is recycled; the damage
// table reads it right after the killing hit, with no step in between.
Health& healthOf(SceneHarness& scene, int placedId) {
  return scene.behaviour<Health>(scene.actor(placedId), "HealthManager_Enemy");
}

// One enemy of the type at (300, 100) with its health and the death watch.
SceneDesc oneEnemy(int typeId, double initialHealth = 2, double damageGiven = 1) {
  SceneDesc desc = mission();
  giveBehaviours(desc, typeId, {healthUse(initialHealth, damageGiven), deathWatchUse()});
  put(desc, kEnemyId, typeId, 300, 100);
  return desc;
}

// One row per combination of difficulty, hit power, starting health and damage. The length of the
// last field is also the number of hits needed to kill.
struct DamageCase {
  bool easy, hitPower;
  double initial, damageGiven;
  std::vector<double> healthAfterHits;  // the last hit kills; the health stays as it was
};

// On easy a hit deals the damage given, on hard half of it, and hit power doubles either. Hard
// with 2 health and damage 1 therefore goes 1.5, 1, 0.5; the fourth hit of 0.5 equals what is
// left, so it kills and 0.5 stays on record. With hit power and damage 2 on hard, 5 goes 3, 1, and
// the third hit kills because 2 is more than 1.
TEST(EnemyHealth, EachBulletHitDealsTheDamageOfTheDifficultyAndHitPowerAndTheHitThatReachesTheHealthKills) {
  const DamageCase cases[] = {
      {true, false, 2, 1, {1, 1}}, {true, true, 2, 1, {2}},           {false, false, 2, 1, {1.5, 1, 0.5, 0.5}},
      {false, true, 2, 1, {1, 1}}, {true, false, 3, 1.5, {1.5, 1.5}}, {false, true, 5, 2, {3, 1, 1}},
  };
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(std::string(c.easy ? "easy" : "hard") + (c.hitPower ? " with hit power" : "") + ", health " +
                 numberToText(c.initial) + ", damage " + numberToText(c.damageGiven));
    SceneDesc desc = oneEnemy(kCountedEnemy, c.initial, c.damageGiven);
    desc.gameAttributes.push_back({"DifficultyEasy", c.easy});
    desc.gameAttributes.push_back({"HitX", c.hitPower});
    SceneHarness scene(desc);
    Health& health = healthOf(scene, kEnemyId);
    for (size_t hit = 0; hit < c.healthAfterHits.size(); ++hit) {
      const bool last = hit + 1 == c.healthAfterHits.size();
      // The expectations follow without a step, so the whole hit, death included, has to be
      // handled inside this call. Setting true again on the next pass must also count as a new
      // hit.
      health.setAndNotify(health._hit, true);
      EXPECT_EQ(health._Health.get(), c.healthAfterHits[hit]) << "after hit " << hit + 1;
      EXPECT_EQ(scene.game("EnemyKill"), Value(last ? 1 : 0)) << "after hit " << hit + 1;
      EXPECT_EQ(scene.actor(kEnemyId).alive(), !last) << "after hit " << hit + 1;
    }
    // Each hit that is survived sends "Damaged" and the killing one does not, hence one fewer than
    // the hits. The text also pins that no kill was recorded when the event went out.
    EXPECT_EQ(scene.eventCount("Damaged kills=0 listed=0"), static_cast<int>(c.healthAfterHits.size()) - 1);
  }
}

// The beast's weak spot: a bullet deals twice the hit damage, a flare ten times the damage
// on easy and five times on hard, hit power or not.
TEST(EnemyHealth, TheBeastsWeakSpotTakesDoubleBulletDamageAndFlaresByDifficultyOnly) {
  // With damage 1, a plain bullet hit is 1 on easy and 0.5 on hard. The weak spot doubles that, so
  // 50 becomes 48 or 49, and hit power doubles it once more, to 46 or 48. A flare takes 10 or 5
  // and leaves 40 or 45 with or without hit power.
  struct Case {
    bool easy, hitPower, flare;
    double healthAfter;
  };
  const Case cases[] = {{true, false, false, 48}, {true, true, false, 46}, {false, false, false, 49},
                        {false, true, false, 48}, {true, false, true, 40}, {true, true, true, 40},
                        {false, false, true, 45}, {false, true, true, 45}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.easy ? "easy" : "hard") + (c.hitPower ? " with hit power" : "") +
                 (c.flare ? ", a flare" : ", a bullet"));
    SceneDesc desc = oneEnemy(kBeast, 50);
    desc.gameAttributes.push_back({"DifficultyEasy", c.easy});
    desc.gameAttributes.push_back({"HitX", c.hitPower});
    SceneHarness scene(desc);
    Health& health = healthOf(scene, kEnemyId);
    EXPECT_EQ(scene.game("EnemyHealth"), Value(50)) << "the beast publishes its starting health";
    if (c.flare)
      health.setAndNotify(health._BeastFlare, true);
    else
      health.setAndNotify(health._BeastBullet, true);
    EXPECT_EQ(health._Health.get(), c.healthAfter);
    // The latch holds the next hit of the same kind off for 100 ms (flare) or 200 ms (bullet).
    scene.step(c.flare ? 11 : 21);
    // At 10 ms a step, the 11 or 21 steps end one step after the latch is due to let go. This
    // checks the release alone; no second hit is tried while the latch holds.
    EXPECT_FALSE(c.flare ? health._BeastFlare.get() : health._BeastBullet.get());
  }
}

// A blast finishes an ordinary enemy at once and spares a tough one until it is worn down
// to four hits; water drowns anyone; the elevator crushes once.
TEST(EnemyHealth, BlastsWaterAndTheElevatorKillByTheirOwnRules) {
  // The scene runs on easy unless told otherwise, so a hit is worth 1 and "four hits" means a
  // health of 4. The rows at 4.5 and 4 sit on either side of that limit and show that exactly 4
  // already dies.
  struct Case {
    const char* what;
    int typeId;
    double initial;
    int hazard;  // an actor type placed over the enemy, or 0 for the elevator's message
    int kills;
  };
  const Case cases[] = {
      {"a blast on an ordinary enemy", kCountedEnemy, 20, kExplosion, 1},
      {"a blast on a tough enemy with health above four hits", kBoss, 4.5, kExplosion, 0},
      {"a blast on a tough enemy worn down to four hits", kBoss, 4, kExplosion, 1},
      {"a blast on the beast worn down to four hits", kBeast, 4, kExplosion, 1},
      {"water", kBoss, 20, kWater, 1},
      {"the elevator", kBoss, 20, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneDesc desc = oneEnemy(c.typeId, c.initial);
    // The hazard overlaps the enemy from the start, so the contact needs no movement, just the few
    // steps below.
    if (c.hazard) put(desc, 20, c.hazard, 280, 80);
    SceneHarness scene(desc);
    if (!c.hazard) {
      // The message is sent twice on purpose: the second one reaches an enemy that is already dead
      // and must not raise the kill count to 2.
      scene.actor(kEnemyId)->shout("_customEvent_ElevatorKill");
      scene.actor(kEnemyId)->shout("_customEvent_ElevatorKill");
    }
    scene.step(3);
    EXPECT_EQ(scene.game("EnemyKill"), Value(c.kills));
    EXPECT_EQ(scene.actor(kEnemyId).alive(), c.kills == 0);
    EXPECT_EQ(scene.eventCount("KillBeast"), c.typeId == kBeast && c.kills ? 1 : 0)
        << "every death of the beast ends its mission";
  }
}

// The events must match in full and in order, so an extra, missing or swapped one fails the row.
struct OrderCase {
  const char* what;
  int typeId;
  std::function<void(SceneHarness&)> kill;
  std::vector<std::string> events;
};

// A bullet raises the kill count before it announces "healthDepleted", while the elevator
// announces first and so still shows kills=0. In both cases the enemy is not yet in "EnemyList" at
// that moment. The uncounted enemy sends no "UpdateEnemies", and the beast puts "KillBeast" ahead
// of everything else.
TEST(EnemyHealth, EachWayOfDyingSendsItsEventsInItsOrder) {
  auto bulletKill = [](SceneHarness& scene) {
    Health& h = healthOf(scene, kEnemyId);
    h.setAndNotify(h._hit, true);
  };
  const OrderCase cases[] = {
      {"a bullet", kCountedEnemy, bulletKill, {"healthDepleted kills=1 listed=0", "UpdateEnemies", "UpdateEnemies"}},
      {"a bullet on the beast",
       kBeast,
       bulletKill,
       {"KillBeast", "healthDepleted kills=1 listed=0", "UpdateEnemies", "UpdateEnemies"}},
      {"a bullet on a zombie",
       kZombie,
       bulletKill,
       {"healthDepleted kills=1 listed=0", "UpdateEnemies", "UpdateEnemies"}},
      {"the elevator",
       kCountedEnemy,
       [](SceneHarness& s) { s.actor(kEnemyId)->shout("_customEvent_ElevatorKill"); },
       {"healthDepleted kills=0 listed=0", "UpdateEnemies"}},
      {"the uncounted enemy's bullet", kUncounted, bulletKill, {"healthDepleted kills=0 listed=0"}},
      {"the debug key",
       kCountedEnemy,
       [](SceneHarness& s) {
         s.setGame("Debug", true);
         s.tap("0");
       },
       {}},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.what);
    SceneHarness scene(oneEnemy(c.typeId, 1));
    // Whatever was sent while the scene started is dropped, so the list compared below holds the
    // death's events alone.
    scene.clearEvents();
    c.kill(scene);
    scene.step();
    EXPECT_EQ(scene.events(), c.events);
    EXPECT_FALSE(scene.actor(kEnemyId).alive());
    const Value list = scene.game("EnemyList");
    ASSERT_TRUE(list.isList());
    EXPECT_EQ(list.list(), ValueVector{kEnemyId}) << "the enemy stays dead for the rest of the mission";
  }
}

TEST(EnemyHealth, AZombieLeavesItsCorpseFacingTheWayItFacedForOneSecondAndAFifth) {
  for (bool right : {true, false}) {
    SCOPED_TRACE(right ? "facing right" : "facing left");
    SceneHarness scene(oneEnemy(kZombie, 1));
    // The facing has to be set before the hit, because the corpse appears during the hit itself
    // and takes its animation from it.
    scene.actor(kEnemyId)->setActorValue("Facing Right?", right);
    Health& h = healthOf(scene, kEnemyId);
    h.setAndNotify(h._hit, true);
    ASSERT_EQ(scene.actorsOfType(kCorpse).size(), 1u);
    ActorRef corpse = scene.actorsOfType(kCorpse)[0];
    EXPECT_EQ(corpse->getAnimation(), right ? "ZF1_R" : "ZF1_L");
    EXPECT_EQ(corpse->getX(), 300);
    // 119 steps of 10 ms are 1.19 s, the last moment the corpse may still be there; the next step
    // makes 1.2 s and removes it.
    scene.step(119);
    EXPECT_TRUE(corpse.alive());
    scene.step();
    EXPECT_FALSE(corpse.alive());
  }
}

// Three counted enemies and an uncounted one; the first is killed, then the mission reloads
// as after the hero's death.
TEST(EnemyBookkeeping, TheCountStandsAndKilledEnemiesStayDeadWhenTheMissionReloads) {
  SceneDesc desc = mission();
  for (int t : {kCountedEnemy, kWalker, kBoss, kUncounted}) giveBehaviours(desc, t, {healthUse(1)});
  put(desc, 10, kCountedEnemy, 300, 100);
  put(desc, 11, kWalker, 400, 100);
  put(desc, 12, kBoss, 500, 100);
  put(desc, 13, kUncounted, 600, 100);
  SceneHarness scene(desc);
  EXPECT_EQ(scene.game("EnemyCount"), Value(3)) << "the uncounted enemy is not in the count";
  Health& first = healthOf(scene, 10);
  first.setAndNotify(first._hit, true);
  EXPECT_EQ(scene.game("EnemyKill"), Value(1));

  // The kill count and the list of the dead outlast the reload. A recount of the living would give
  // 2 here, so the 3 expected below shows that the old count was kept.
  scene.engine().reloadCurrentScene({}, {});
  scene.step(2);
  EXPECT_FALSE(scene.actor(10).alive()) << "killed before the reload";
  EXPECT_TRUE(scene.actor(11).alive());
  EXPECT_EQ(scene.game("EnemyCount"), Value(3)) << "kills recorded: the first entry's count stands";
  EXPECT_EQ(scene.game("EnemyKill"), Value(1));

  // A new mission (no kills yet) counts afresh.
  scene.setGame("EnemyKill", 0);
  // Clearing the kill count alone is not enough, since a listed enemy stays dead. The fresh count
  // also has to start from zero: adding three enemies to the old 3 would give 6.
  scene.game("EnemyList").list().clear();
  scene.engine().reloadCurrentScene({}, {});
  scene.step(2);
  EXPECT_TRUE(scene.actor(10).alive());
  EXPECT_EQ(scene.game("EnemyCount"), Value(3));
}

// Every kind of enemy the missions field, the spider, drone and follower among them, is in the
// count its kill is taken from: killed, it leaves no enemy left, never fewer than none.
TEST(EnemyBookkeeping, EachEnemyKindIsCountedSoItsKillLeavesNoneLeftRatherThanFewer) {
  // With one enemy placed, count and kills must both be 1, leaving 1 - 1 = 0. A kind left out of
  // the count but still taken off by its kill would leave 0 - 1 = -1.
  struct Case {
    const char* what;
    int typeId;
  };
  const Case cases[] = {{"the counted enemy", kCountedEnemy},
                        {"the walker", kWalker},
                        {"the animal", kAnimal},
                        {"the spider", kSpider},
                        {"the drone", kDrone},
                        {"the follower", kFollower}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneHarness scene(oneEnemy(c.typeId, 1));
    EXPECT_EQ(scene.game("EnemyCount"), Value(1));
    Health& h = healthOf(scene, kEnemyId);
    h.setAndNotify(h._hit, true);
    EXPECT_FALSE(scene.actor(kEnemyId).alive());
    EXPECT_EQ(scene.game("EnemyKill"), Value(1));
  }
}

TEST(EnemyBookkeeping, TheUncountedEnemyDiesUncountedByBulletsAndBlastsButCountedInWater) {
  struct Case {
    const char* what;
    int hazard;
    int kills;
  };
  // Water is the one row that counts as a kill, although this enemy is in no count. The blast does
  // not count, yet it sends "UpdateEnemies" as water does, and all three deaths enter the enemy in
  // "EnemyList".
  const Case cases[] = {{"a bullet", 0, 0}, {"a blast", kExplosion, 0}, {"water", kWater, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneDesc desc = oneEnemy(kUncounted, 1);
    if (c.hazard) put(desc, 20, c.hazard, 280, 80);
    SceneHarness scene(desc);
    if (!c.hazard) {
      Health& h = healthOf(scene, kEnemyId);
      h.setAndNotify(h._hit, true);
    }
    scene.step(3);
    EXPECT_FALSE(scene.actor(kEnemyId).alive());
    EXPECT_EQ(scene.game("EnemyKill"), Value(c.kills));
    EXPECT_EQ(scene.game("EnemyList").list(), ValueVector{kEnemyId});
    EXPECT_EQ(scene.eventCount("UpdateEnemies"), c.hazard ? 1 : 0);
  }
}

// Every bullet on the beast deals its hit damage first (1 on easy); a beast that lives
// through it then has the struck part's own rule: the armour rings, the weak spot bleeds.
TEST(EnemyHealth, ABulletOnTheBeastHurtsItWhereverItStrikesAndThePartStruckAddsItsOwnRule) {
  // On the armour 50 loses the hit damage of 1 and becomes 49. On the weak spot it loses 1 and
  // then 2 more, giving 47, but "Damaged" is still sent once. At health 1 the first damage already
  // kills, so the struck part's rule never runs and neither event is sent.
  struct Case {
    const char* what;
    double x, y, vx, vy;  // the bullet's start and flight
    double initial, healthAfter;
    int shields, damaged;
    bool survives;
  };
  const Case cases[] = {
      {"on the armour", 200, 130, 60, 0, 50, 49, 1, 1, true},
      {"on the weak spot, which takes twice as much after", 332, 60, 0, 60, 50, 47, 0, 1, true},
      {"on the armour of a beast worn down to one hit", 200, 130, 60, 0, 1, 1, 0, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SceneHarness scene(oneEnemy(kBeast, c.initial));
    Health& health = healthOf(scene, kEnemyId);
    // The armour shots come in from the left and fly right; the weak spot is reached from above,
    // flying down.
    ActorRef bullet = fire(scene, c.x, c.y, c.vx, c.vy);
    scene.stepUntil([&] { return !bullet.alive(); }, 100);
    EXPECT_FALSE(bullet.alive()) << "the bullet ends at the beast";
    // A killed beast is recycled with its behaviours, so its health is read only while it lives.
    if (c.survives) {
      EXPECT_EQ(health._Health.get(), c.healthAfter);
    }
    EXPECT_EQ(scene.eventCount("Shield kills=0 listed=0"), c.shields);
    EXPECT_EQ(scene.eventCount("Damaged kills=0 listed=0"), c.damaged);
    EXPECT_EQ(scene.actor(kEnemyId).alive(), c.survives);
    EXPECT_EQ(scene.game("EnemyKill"), Value(c.survives ? 0 : 1));
  }
}

TEST(EnemyHealth, AHeroBulletKillsAnEnemyInTwoHitsOnEasyAndEndsAtIt) {
  SceneHarness scene(oneEnemy(kCountedEnemy));
  // The first bullet has to be gone before the second is fired, so each kill count belongs to one
  // shot. Health 2 less 1 survives the first, and the second reaches what is left.
  for (int shot = 1; shot <= 2; ++shot) {
    SCOPED_TRACE("shot " + std::to_string(shot));
    ActorRef bullet = fire(scene, 200, 110, 60);
    EXPECT_GE(scene.stepUntil([&] { return !bullet.alive(); }, 100), 0) << "the bullet ends at the enemy";
    EXPECT_EQ(scene.game("EnemyKill"), Value(shot == 2 ? 1 : 0));
  }
  EXPECT_FALSE(scene.actor(kEnemyId).alive());
}

TEST(EnemyHealth, ATenthOfASecondAfterThePauseKeyTheEnemysMovementAndAiStopAndAllComeBackAfter) {
  SceneDesc desc = mission();
  std::vector<ScriptUse> behaviours = {healthUse()};
  // The pause finds behaviours by name, so one simple script attached under four names is enough
  // to stand for movement, AI and attacks.
  for (const char* name : {"Walking", "Zombie AI", "Spider Jump", "Enemy Fire Projectile"})
    behaviours.push_back(scriptUse("ActorEvents_1056", name));
  giveBehaviours(desc, kCountedEnemy, behaviours);
  put(desc, kEnemyId, kCountedEnemy, 300, 100);
  SceneHarness scene(desc);
  ActorRef enemy = scene.actor(kEnemyId);
  enemy->disableBehavior("Spider Jump");  // off for a reason of its own
  // The flag is set ahead of the key press so that it already holds when the delayed switch-off
  // comes. The tap and the nine steps together have to cover the tenth of a second.
  scene.setGame("IsPaused", true);
  scene.tap("P");
  scene.step(9);
  for (const char* name : {"Walking", "Zombie AI", "Enemy Fire Projectile"})
    EXPECT_FALSE(enemy->isBehaviorEnabled(name)) << name;
  scene.setGame("IsPaused", false);
  scene.tap("P");
  scene.step(9);
  for (const char* name : {"Walking", "Zombie AI", "Spider Jump", "Enemy Fire Projectile"})
    EXPECT_TRUE(enemy->isBehaviorEnabled(name)) << name << " comes back, whatever had switched it off";
}

// The run without debug shows that the key does nothing by itself. In debug the kill is counted
// although no event announces it.
TEST(EnemyHealth, TheDebugKillKeyActsOnlyInDebugAndSparesTheUncountedEnemy) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "debug" : "no debug");
    SceneDesc desc = mission();
    for (int t : {kCountedEnemy, kUncounted}) giveBehaviours(desc, t, {healthUse(), deathWatchUse()});
    put(desc, 10, kCountedEnemy, 300, 100);
    put(desc, 11, kUncounted, 400, 100);
    desc.gameAttributes.push_back({"Debug", debug});
    SceneHarness scene(desc);
    scene.clearEvents();
    scene.tap("0");
    EXPECT_EQ(scene.actor(10).alive(), !debug);
    EXPECT_TRUE(scene.actor(11).alive());
    EXPECT_EQ(scene.game("EnemyKill"), Value(debug ? 1 : 0));
    EXPECT_TRUE(scene.events().empty()) << "the debug kill sends no death event";
  }
}

TEST(BeastHealth, TheBeastsSheetPublishesItsHealthAndKeyFiveTracesItOnceASecond) {
  SceneDesc desc = mission();
  giveBehaviours(desc, kBeast, {scriptUse("Design_858_858_HealthManagerBeast", "HealthManager_Beast")});
  put(desc, kEnemyId, kBeast, 300, 100);
  SceneHarness scene(desc);
  EXPECT_EQ(scene.game("EnemyHealth"), Value(50));
  scene.tap("5");
  // The second press comes about 0.2 s after the first, inside the one-second hold, so it must add
  // no line. After 100 further steps the hold is over and the third press traces again.
  scene.step(20);
  scene.tap("5");
  int lines = 0;
  for (const std::string& line : scene.engine().log().lines()) lines += line == "HEALTH:  0";
  EXPECT_EQ(lines, 1);
  scene.step(100);
  scene.tap("5");
  // The log keeps its earlier lines, so the tally restarts from zero and 2 means the first and the
  // third press.
  lines = 0;
  for (const std::string& line : scene.engine().log().lines()) lines += line == "HEALTH:  0";
  EXPECT_EQ(lines, 2);
}

}  // namespace
}  // namespace dx::testing
