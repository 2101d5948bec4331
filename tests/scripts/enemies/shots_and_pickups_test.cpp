// What a shot leaves where it strikes and how long it lives, the ammunition pickup once per
// mission, the spawner's period, the fixed life with its fade, drops and bursts at a death,
// and the off-screen sleep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "scripts/enemies/Design_682_682_ExplodeOnDepletedHealth.h"
#include "scripts/enemies/Design_700_700_DeathSpawner.h"
#include "support/packs/enemy_pack.h"

namespace dx::testing {
namespace {

using namespace enemy;

// The id under which these tests place the enemy that is shot or dies. Each test edits the
// description from mission() first and builds the harness afterwards, since the scene is made from
// the description at that point. A hundred steps are one second.
constexpr int kEnemyId = 10;

struct StrikeCase {
  const char* what;
  int typeId;
  int group;
  double x, y, vx, vy;  // where the shot starts and how it flies
  int particle;         // the particle type, or 0 for none
  double particleVx;    // sign of the particles' x velocity
};

// An enemy at (300, 100), 20 × 28; shots come at it from either side or from above, close
// enough to strike before their trail's first sparks.
TEST(BulletSparks, AStrikeSpraysSparksOrBloodBackFromTheSideItCameFromAndEndsTheShot) {
  // The enemy covers x 300 to 320, so shots from 275 and 325 start just outside its two faces. The
  // enemy's group decides between sparks and blood, and the side of the strike decides which way
  // they fly.
  const StrikeCase cases[] = {
      {"from the left into armour", kCountedEnemy, kArmourGroup, 275, 110, 60, 0, kSpark, -1},
      {"from the right into armour", kCountedEnemy, kArmourGroup, 325, 110, -60, 0, kSpark, 1},
      {"from the left into flesh", kCountedEnemy, kBleedingGroup, 275, 110, 60, 0, kBlood, -1},
      {"from above", kCountedEnemy, kArmourGroup, 307, 80, 0, 60, 0, 0},
  };
  for (const StrikeCase& c : cases) {
    SCOPED_TRACE(c.what);
    SceneDesc desc = mission();
    type(desc, c.typeId).group = c.group;
    put(desc, kEnemyId, c.typeId, 300, 100);
    SceneHarness scene(desc);
    ActorRef shot = fire(scene, c.x, c.y, c.vx, c.vy);
    ASSERT_GE(scene.stepUntil([&] { return !shot.alive(); }, 60), 0)
        << "the shot ends at its strike, even one from above that makes no burst";
    // A row without particles still looks for sparks, so that both kinds can be checked as absent.
    const std::vector<ActorRef> sprayed = scene.actorsOfType(c.particle ? c.particle : kSpark);
    if (!c.particle) {
      EXPECT_TRUE(sprayed.empty());
      EXPECT_TRUE(scene.actorsOfType(kBlood).empty());
      continue;
    }
    // Two to four at each contact point; a shot meets a face at one or two.
    EXPECT_GE(sprayed.size(), 2u);
    EXPECT_LE(sprayed.size(), 8u);
    // The table's value serves as a sign: multiplied by -1, a leftward speed becomes positive. A
    // particle that does not move sideways fails as well.
    for (const ActorRef& p : sprayed) EXPECT_GT(p->getXVelocity() * c.particleVx, 0);
  }
}

TEST(BulletSparks, TheAnimalBleedsFromFurtherDown) {
  // Runs the same shot in a fresh scene for each type and returns the height of the first blood,
  // or -1 when there is none. The assertion below catches that for the ordinary enemy, and for the
  // animal the difference would then be far from 25.
  auto firstBloodY = [](int typeId) {
    SceneDesc desc = mission();
    type(desc, typeId).group = kBleedingGroup;
    put(desc, kEnemyId, typeId, 300, 100);
    SceneHarness scene(desc);
    ActorRef shot = fire(scene, 200, 110, 60);
    scene.stepUntil([&] { return !shot.alive(); }, 60);
    const std::vector<ActorRef> blood = scene.actorsOfType(kBlood);
    return blood.empty() ? -1.0 : blood[0]->getY();
  };
  const double other = firstBloodY(kCountedEnemy);
  ASSERT_GT(other, 0);
  EXPECT_NEAR(firstBloodY(kAnimal) - other, 25, 1);
}

TEST(BulletDeath, AShotLivesASecondAndHidesOnceItCrawls) {
  struct Case {
    double vx;
    bool hidden;
  };
  // A shot is hidden while its sideways speed is under 10 but not zero: 9.5 hides it in either
  // direction, 10 does not, and neither does 0.
  for (const Case& c : {Case{0, false}, Case{9.5, true}, Case{-9.5, true}, Case{10, false}, Case{-40, false}}) {
    SCOPED_TRACE("x velocity " + numberToText(c.vx));
    SceneHarness scene(mission());
    ActorRef shot = fire(scene, 240, 250, c.vx);
    scene.step(21);
    EXPECT_EQ(!shot->isDrawingEnabled(), c.hidden);
    if (c.vx < -10) continue;  // the fast one leaves the screen first
    // 21 and 78 steps make 99, so the next one completes the second.
    scene.step(78);
    EXPECT_TRUE(shot.alive());
    scene.step();
    EXPECT_FALSE(shot.alive()) << "a second after it was fired";
  }
}

TEST(BulletSparks, AFastShotTrailsThreeSparksEveryTenthOfASecond) {
  SceneHarness scene(mission());
  ActorRef shot = fire(scene, 150, 200, 40);
  scene.step(10);
  EXPECT_EQ(scene.actorsOfType(kSpark).size(), 3u);
  // The count is of sparks still alive, so six also means that the first three outlast the second
  // burst.
  scene.step(10);
  EXPECT_EQ(scene.actorsOfType(kSpark).size(), 6u);
}

// --- The ammunition pickup -------------------------------------------------------------------

constexpr int kPickupId = 30;

SceneDesc pickupMission(double pickupX = 300) {
  SceneDesc desc = mission();
  // This replaces the hero's scripts, leaving him the gun logic alone; the pickup needs it to
  // learn the magazine size.
  type(desc, kHeroType).scripts = {scriptUse("Design_833_833_GunLogic", "GunLogic")};
  giveBehaviours(desc, kAmmoDrop, {scriptUse("Design_682_682_AmmoPickup", "Ammo Pickup")});
  put(desc, kPickupId, kAmmoDrop, pickupX, 110);
  desc.gameAttributes.push_back({"WeaponArmed", 1});  // six rounds a magazine
  return desc;
}

TEST(AmmoPickup, AHeroTakesAPlacedPickupOncePerMissionAcrossAReload) {
  SceneHarness scene(pickupMission());
  // The wait lets the gun be read before the pickup is touched. Without it the pickup gives a
  // different amount, as the next test shows.
  scene.step(31);
  const double magazines = asNumber(scene.hero()->getActorValue("MAGS"));
  scene.hero()->setX(297);
  scene.step(2);
  // Six rounds on top of the 20 he starts with.
  EXPECT_EQ(scene.game("Ammunition"), Value(26)) << "one magazine of the gun carried";
  EXPECT_FALSE(scene.actor(kPickupId).alive());
  EXPECT_EQ(scene.game("PickupList").list(), ValueVector{kPickupId});
  EXPECT_EQ(scene.hero()->getActorValue("MAGS"), Value(magazines + 1)) << "the gun heard of it";
  EXPECT_EQ(scene.played(), std::vector<int>{kPickupSound});

  // The reload puts the placed actors back, while the game attributes carry over. The list of
  // taken ids is therefore what makes the pickup remove itself again.
  scene.engine().reloadCurrentScene({}, {});
  scene.step(2);
  EXPECT_FALSE(scene.actor(kPickupId).alive()) << "taken already in this mission";
  // The reload also returned the hero to his start, so he has to be moved to the spot again.
  scene.hero()->setX(297);
  scene.step(2);
  EXPECT_EQ(scene.game("Ammunition"), Value(26));
}

TEST(AmmoPickup, TakenBeforeTheGunIsReadItGivesItsOwnSize) {
  // At x 100 the pickup is taken within the first two steps. It then adds 20 rounds instead of the
  // gun's six, which makes 40.
  SceneHarness scene(pickupMission(100));
  scene.step(2);
  EXPECT_EQ(scene.game("Ammunition"), Value(40));
}

TEST(AmmoPickup, WithTheDifficultyMissingThePickupStillGivesAndGoes) {
  SceneDesc desc = pickupMission();
  desc.gameAttributes.push_back({"DifficultyEasy", Value()});
  SceneHarness scene(desc);
  scene.step(15);
  scene.hero()->setX(297);
  // The hero stays on the spot for several steps, so a pickup that gave or recorded itself once
  // per step of contact would push the ammunition above 26 or the list above one entry.
  for (int i = 0; i < 5; ++i) scene.step();
  EXPECT_EQ(scene.game("Ammunition"), Value(26));
  EXPECT_FALSE(scene.actor(kPickupId).alive());
  EXPECT_EQ(scene.game("PickupList").list().size(), 1u) << "remembered once, not once a step";
}

TEST(AmmoPickup, ADropMadeDuringPlayIsNotRememberedForTheNextLoad) {
  // The placed pickup lies at 600, out of the hero's way, so the drop made at 300 is the one he
  // takes.
  SceneHarness scene(pickupMission(600));
  scene.step(110);
  Engine& e = scene.engine();
  e.createRecycledActor(e.actorType(kAmmoDrop), 300, 110, FRONT);
  scene.step(15);
  scene.hero()->setX(297);
  scene.step(2);
  EXPECT_EQ(scene.game("Ammunition"), Value(26));
  EXPECT_TRUE(scene.game("PickupList").list().empty());
  scene.engine().reloadCurrentScene({}, {});
  scene.step(2);
  EXPECT_TRUE(scene.actor(kPickupId).alive()) << "the placed pickup was never taken";
}

// --- The spawner and the fixed life ------------------------------------------------------------

constexpr int kSpawnerId = 40;

TEST(EnemySpawn, ThePeriodPassesBeforeEachSpawnAndADisabledSpawnerMissesItsTurn) {
  SceneDesc desc = mission();
  type(desc, kSpawner).scripts = {scriptUse("Design_682_682_EnemySpawn", "Enemy Spawn", {{"Spawn Actor", kUncounted}})};
  put(desc, kSpawnerId, kSpawner, 192, 142);  // centred on (200, 150)
  SceneHarness scene(desc);
  scene.step(499);
  EXPECT_TRUE(scene.actorsOfType(kUncounted).empty());
  scene.step();
  ASSERT_EQ(scene.actorsOfType(kUncounted).size(), 1u) << "five seconds after the start";
  // The new enemy's top-left corner lands on the spawner's centre; the enemy is not centred there.
  EXPECT_EQ(scene.actorsOfType(kUncounted)[0]->getX(), 200);
  EXPECT_EQ(scene.actorsOfType(kUncounted)[0]->getY(), 150);
  EXPECT_EQ(scene.played(), std::vector<int>{kSpawnSound});
  // This stops at step 999, and the spawner is off for step 1000 alone. Its clock keeps running
  // while it is off, so the missed turn is lost and the next spawn comes at step 1500, not 500
  // steps after it was switched on.
  scene.step(499);
  ActorRef spawner = scene.actor(kSpawnerId);
  spawner->disableBehavior("Enemy Spawn");
  scene.step();
  spawner->enableBehavior("Enemy Spawn");
  scene.step(10);
  EXPECT_EQ(scene.actorsOfType(kUncounted).size(), 1u) << "no spawn while off, nor when switched on again";
  scene.step(490);
  EXPECT_EQ(scene.actorsOfType(kUncounted).size(), 2u);
}

TEST(DieAfterTime, TheActorGoesAtItsTimeFadedOrNot) {
  struct Case {
    bool fade;
    double fadeSeconds;
  };
  // The fade is twice as long as the life. It is not squeezed to fit, so the actor goes while
  // still partly visible.
  for (const Case& c : {Case{true, 2}, Case{false, 2}}) {
    SCOPED_TRACE(c.fade ? "fading over two seconds" : "not fading");
    SceneDesc desc = mission();
    giveBehaviours(desc, kBlood,
                   {scriptUse("Design_635_635_DieAfterTime", "Die After Time",
                              {{"Time Before Death", 1}, {"Fade Out?", c.fade}, {"Fade Duration", c.fadeSeconds}})});
    put(desc, 50, kBlood, 200, 200);
    SceneHarness scene(desc);
    ActorRef blood = scene.actor(50);
    scene.step(99);
    ASSERT_TRUE(blood.alive());
    if (c.fade) {
      EXPECT_GT(blood->getAlpha(), 0);
      EXPECT_LT(blood->getAlpha(), 1) << "half-way through its fade";
    } else {
      EXPECT_EQ(blood->getAlpha(), 1);
    }
    scene.step();
    EXPECT_FALSE(blood.alive());
  }
}

// --- At an enemy's death ---------------------------------------------------------------------

TEST(DeathSpawner, TheRollDecidesTheDropWhichSoundsOnlyWithSoundEffectsOn) {
  struct Case {
    int roll;
    int item;  // 0: nothing
  };
  const Case cases[] = {{1, 0}, {3, 555}, {4, 527}, {12, 527}, {2, 1090}, {17, 1090}, {5, 0}, {16, 0}};
  for (bool sound : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE("roll " + std::to_string(c.roll) + (sound ? "" : ", sound effects off"));
      SceneDesc desc = mission();
      giveBehaviours(desc, kCountedEnemy, {scriptUse("Design_700_700_DeathSpawner", "DeathSpawner")});
      put(desc, kEnemyId, kCountedEnemy, 300, 100);
      desc.gameAttributes.push_back({"PlaySFX", sound});
      SceneHarness scene(desc);
      ActorRef enemy = scene.actor(kEnemyId);
      auto& spawner = scene.behaviour<Design_700_700_DeathSpawner>(enemy, "DeathSpawner");
      // The roll is written straight into the script with no step before the shout, so the death
      // has to use this number and not draw a new one.
      spawner._Randomizer = c.roll;
      enemy->shout("_customEvent_healthDepleted");
      int drops = 0;
      // All three kinds are counted, so a wrong item or an extra one fails the total even when the
      // expected one is there.
      for (int item : {555, 527, 1090}) {
        const auto made = scene.actorsOfType(item);
        drops += static_cast<int>(made.size());
        if (item == c.item) {
          ASSERT_EQ(made.size(), 1u);
          // 300 plus half the enemy's width of 20; it is the drop's left edge that lies there.
          EXPECT_EQ(made[0]->getX(), 310) << "at the enemy's centre";
        }
      }
      EXPECT_EQ(drops, c.item ? 1 : 0);
      EXPECT_EQ(scene.played(), c.item && sound ? std::vector<int>{kDropSound} : std::vector<int>{});
    }
}

TEST(ExplodeOnDepletedHealth, TheWholeNumberOfParticlesFliesOutAndTheBurstAlwaysSounds) {
  struct Case {
    double count;
    size_t particles;
  };
  // The fraction is cut off, not rounded: 8.9 gives eight and 0.5 gives none.
  for (const Case& c : {Case{0, 0}, Case{0.5, 0}, Case{8.9, 8}, Case{3, 3}}) {
    SCOPED_TRACE("count " + numberToText(c.count));
    SceneDesc desc = mission();
    giveBehaviours(desc, kWalker,
                   {scriptUse("Design_682_682_ExplodeOnDepletedHealth", "Explode",
                              {{"Particle", kSpark}, {"Number of Particles", c.count}})});
    put(desc, kEnemyId, kWalker, 300, 100);
    SceneHarness scene(desc);
    ActorRef enemy = scene.actor(kEnemyId);
    // Fetched while the enemy is alive, because the script is called once more after the enemy has
    // gone.
    auto& burst = scene.behaviour<Design_682_682_ExplodeOnDepletedHealth>(enemy, "Explode");
    enemy->shout("_customEvent_healthDepleted");
    EXPECT_FALSE(enemy.alive());
    EXPECT_EQ(scene.actorsOfType(kSpark).size(), c.particles);
    for (const ActorRef& p : scene.actorsOfType(kSpark)) EXPECT_NEAR(p->getXCenter(), 310, 0.01);
    // Told again after it has gone: the sound only.
    burst.callMember("_customEvent_healthDepleted", {});
    EXPECT_EQ(scene.actorsOfType(kSpark).size(), c.particles);
    // One sound for the burst and one for the repeated call, even in the rows that make no
    // particles.
    EXPECT_EQ(scene.played(), (std::vector<int>{kBurstSound, kBurstSound}));
  }
}

// --- Off screen ---------------------------------------------------------------------------------

TEST(Awareness, AnEnemyOffScreenSleepsUntilTheCameraShowsIt) {
  SceneDesc desc = mission();
  giveBehaviours(desc, kCountedEnemy,
                 {healthUse(), scriptUse("Design_700_700_DeathSpawner", "DeathSpawner"),
                  scriptUse("Design_855_855_Awareness", "Awareness")});
  put(desc, 10, kCountedEnemy, 300, 100);
  put(desc, 11, kCountedEnemy, 700, 100);
  SceneHarness scene(desc);
  ActorRef near = scene.actor(10), far = scene.actor(11);
  // Checked before any step, so the far enemy has to be asleep from the moment the scene starts.
  EXPECT_TRUE(near->isBehaviorEnabled("HealthManager_Enemy"));
  EXPECT_FALSE(far->isBehaviorEnabled("HealthManager_Enemy"));
  EXPECT_FALSE(far->isBehaviorEnabled("DeathSpawner"));
  scene.step();
  far->setX(400);
  scene.step(2);
  EXPECT_TRUE(far->isBehaviorEnabled("HealthManager_Enemy"));
  EXPECT_TRUE(far->isBehaviorEnabled("DeathSpawner"));
  // Sleep is not a one-time state: leaving the screen again switches the behaviours off again.
  // Awareness itself has to go on running meanwhile, or nothing would wake them.
  far->setX(800);
  scene.step(2);
  EXPECT_FALSE(far->isBehaviorEnabled("HealthManager_Enemy"));
}

}  // namespace
}  // namespace dx::testing
