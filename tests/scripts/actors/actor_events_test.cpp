// The actor types' own scripts: the enemies' pause block, their bursts and extras, the
// grenade's blast, the flare's end, the water's splash, the elevator's crush, the drops'
// pause hiding and the empty scripts.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/packs/enemy_pack.h"

namespace dx::testing {
namespace {

using namespace enemy;

constexpr int kEnemyId = 10;
// A behaviour with nothing to do, under the names the pause and the stun switch.
ScriptUse idle(const std::string& name) { return scriptUse("ActorEvents_1056", name); }

// The two Esc presses are alike; IsPaused, set before each, decides whether the enemy freezes or
// comes back.
TEST(EnemyPauseBlock, ATenthOfASecondAfterEscTheEnemyFreezesAndHidesWhilePausedAndComesBackAfter) {
  struct Case {
    int typeId;
    // Whether the pause also switches off "Enemy Fire Projectile". It does for the boss, while the
    // walker keeps it enabled.
    bool gunFrozen;
  };
  for (const Case& c : {Case{kWalker, false}, Case{kBoss, true}}) {
    SCOPED_TRACE("type " + std::to_string(c.typeId));
    SceneDesc desc = mission();
    giveBehaviours(desc, c.typeId, {idle("Enemy AI"), idle("Walking"), idle("Enemy Fire Projectile")});
    put(desc, kEnemyId, c.typeId, 300, 100);
    put(desc, 11, c.typeId, 700, 100);  // off screen
    SceneHarness scene(desc);
    ActorRef onScreen = scene.actor(kEnemyId), offScreen = scene.actor(11);
    scene.setGame("IsPaused", true);
    scene.tap("ESC");
    // The tap itself takes two steps, so this ends at step 10, just before the script reacts in
    // step 11. The three steps after it carry the scene past that point.
    scene.step(8);
    EXPECT_EQ(onScreen->getAlpha(), 1) << "not yet";
    scene.step(3);
    EXPECT_EQ(onScreen->getAlpha(), 0);
    EXPECT_EQ(offScreen->getAlpha(), 1) << "off screen it keeps its look";
    for (const ActorRef& a : {onScreen, offScreen}) {
      EXPECT_FALSE(a->isBehaviorEnabled("Enemy AI"));
      EXPECT_FALSE(a->isBehaviorEnabled("Walking"));
      EXPECT_EQ(a->isBehaviorEnabled("Enemy Fire Projectile"), !c.gunFrozen);
    }
    scene.setGame("IsPaused", false);
    scene.tap("ESC");
    scene.step(11);
    EXPECT_EQ(onScreen->getAlpha(), 1);
    EXPECT_TRUE(onScreen->isBehaviorEnabled("Enemy AI"));
    EXPECT_TRUE(onScreen->isBehaviorEnabled("Enemy Fire Projectile"));
  }
}

TEST(EnemyPauseBlock, AFrozenEnemyStandsWhereItWasAndGoesOnAtItsSpeedAfter) {
  SceneDesc desc = mission();
  giveBehaviours(desc, kWalker, {idle("Enemy AI"), idle("Walking")});
  put(desc, kEnemyId, kWalker, 300, 100);
  SceneHarness scene(desc);
  ActorRef enemy = scene.actor(kEnemyId);
  // Without gravity the set speed is the only thing that moves the enemy, so its position shows
  // exactly when it was frozen and released.
  enemy->setIgnoreGravity(true);
  enemy->setXVelocity(-5);  // what its switched-off walk left behind
  scene.setGame("IsPaused", true);
  scene.tap("ESC");  // down in step 1, re-read early in step 11
  scene.step(8);
  // Makes sure that x is read in the last step before the freeze. If tap() took another number of
  // steps, the comparisons below would measure something else.
  ASSERT_EQ(scene.engine().stepCount(), 10);
  const double x = enemy->getX();
  scene.step(200);
  EXPECT_DOUBLE_EQ(enemy->getX(), x);
  scene.setGame("IsPaused", false);
  scene.tap("ESC");  // down in step 211, resumed early in step 221
  scene.step(9);
  ASSERT_EQ(scene.engine().stepCount(), 221);
  // Freezing stops the enemy, so its old speed must be kept and given back. At 5 it moves 0.5 in a
  // step, and the release in step 221 leaves time for just one.
  EXPECT_NEAR(enemy->getXVelocity(), -5, 1e-4);
  EXPECT_NEAR(enemy->getX(), x - 0.5, 1e-3) << "one step on from where it stood";
}

TEST(EnemyPauseBlock, OnTheTouchBuildEscDoesNothing) {
  SceneDesc desc = mission();
  giveBehaviours(desc, kWalker, {idle("Enemy AI")});
  put(desc, kEnemyId, kWalker, 300, 100);
  desc.gameAttributes.push_back({"IsMobile", true});
  // Already paused, so on the desktop this Esc would freeze and hide the enemy by step 11, well
  // within the steps run here.
  desc.gameAttributes.push_back({"IsPaused", true});
  SceneHarness scene(desc);
  scene.tap("ESC");
  scene.step(15);
  EXPECT_EQ(scene.actor(kEnemyId)->getAlpha(), 1);
  EXPECT_TRUE(scene.actor(kEnemyId)->isBehaviorEnabled("Enemy AI"));
}

// What a dying enemy of one type must leave behind on one build: the number of actors of each
// kind, the sound, and how closely the particles gather.
struct BurstCase {
  int typeId;
  bool touch;
  size_t particles, debris, explosions;
  bool bossSound;
  // The farthest a particle may lie from the enemy's centre along either axis; 0 where the type
  // throws no particles.
  int spread;
};

TEST(DeathBurst, EachEnemyTypeBurstsIntoItsOwnShowerAroundWhereItDied) {
  const BurstCase cases[] = {
      {kCountedEnemy, false, 64, 0, 0, false, 30},
      {kCountedEnemy, true, 3, 0, 0, false, 30},
      {539, false, 25, 0, 0, false, 20},
      {kUncounted, true, 32, 0, 0, false, 30},
      {kPod, false, 64, 0, 0, false, 30},
      {kBoss, false, 64, 9, 0, false, 100},
      {kBoss, true, 3, 2, 0, false, 100},
      {963, false, 0, 3, 1, true, 0},
      {963, true, 0, 3, 1, true, 0},
      {967, false, 0, 9, 1, true, 0},
      {967, true, 0, 3, 0, true, 0},
  };
  for (const BurstCase& c : cases) {
    SCOPED_TRACE("type " + std::to_string(c.typeId) + (c.touch ? " on the touch build" : ""));
    SceneDesc desc = mission();
    put(desc, kEnemyId, c.typeId, 300, 100);  // centre (310, 114)
    desc.gameAttributes.push_back({"IsMobile", c.touch});
    SceneHarness scene(desc);
    // Sending the event directly sets off the burst without a health behaviour or a hit. No step
    // runs before the checks, so the particles are still where they were created.
    scene.actor(kEnemyId)->shout("_customEvent_healthDepleted");
    const std::vector<ActorRef> particles = scene.actorsOfType(kSpark);
    EXPECT_EQ(particles.size(), c.particles);
    EXPECT_EQ(scene.actorsOfType(kDebris).size(), c.debris);
    EXPECT_EQ(scene.actorsOfType(kExplosion).size(), c.explosions);
    for (const ActorRef& p : particles) {
      EXPECT_LE(std::abs(p->getX() - 310), c.spread);
      EXPECT_LE(std::abs(p->getY() - 114), c.spread);
    }
    for (const ActorRef& e : scene.actorsOfType(kExplosion)) {
      // The explosion is placed by fixed offsets from the enemy's corner, not its centre: 300 + 50
      // = 350 across and 100 - 120 = -20 down.
      EXPECT_EQ(e->getX(), 300 + 70 - 20);
      EXPECT_EQ(e->getY(), 100 - 120);
    }
    bool sounded = false;
    // Both the sound and its channel have to match; the same sound on another channel would not
    // count.
    for (const SoundRecord& s : scene.sounds()) sounded |= s.op == "play" && s.sound == kBurstSound && s.channel == 3;
    EXPECT_EQ(sounded, c.bossSound);
  }
}

TEST(EnemyExtras, ABulletStunsTheAnimalForAFractionOfASecond) {
  SceneDesc desc = mission();
  giveBehaviours(desc, kAnimal, {idle("Animal_AI")});
  put(desc, kEnemyId, kAnimal, 300, 100);
  SceneHarness scene(desc);
  ActorRef animal = scene.actor(kEnemyId);
  ActorRef shot = fire(scene, 275, 110, 60);
  // A negative result from stepUntil means that the condition never came true within the given
  // steps, so this asserts that the bullet did hit.
  ASSERT_GE(scene.stepUntil([&] { return !animal->isBehaviorEnabled("Animal_AI"); }, 20), 0);
  EXPECT_FALSE(shot.alive());
  // The stun has to last at least 28 of the 40 steps allowed, roughly 0.3 s at 100 steps a second.
  // The lower bound catches a stun that ends at once.
  EXPECT_GE(scene.stepUntil([&] { return animal->isBehaviorEnabled("Animal_AI"); }, 40), 28);
}

TEST(EnemyExtras, TheWalkerTellsItsSoundsEveryHalfSecondWhetherItIsOnScreen) {
  SceneDesc desc = mission();
  giveBehaviours(desc, kWalker, {deathWatchUse()});
  put(desc, kEnemyId, kWalker, 300, 100);
  // The second walker is off screen. The two report differently, one "Follow" and one "Static",
  // which is why each line is counted once per half second.
  put(desc, 11, kWalker, 700, 100);
  SceneHarness scene(desc);
  // At 100 steps a second the first report is due in step 50, so after 49 there must be none.
  scene.step(49);
  EXPECT_EQ(scene.eventCount("Follow kills=0 listed=0"), 0);
  scene.step();
  EXPECT_EQ(scene.eventCount("Follow kills=0 listed=0"), 1);
  EXPECT_EQ(scene.eventCount("Static kills=0 listed=0"), 1);
  scene.step(50);
  EXPECT_EQ(scene.eventCount("Follow kills=0 listed=0"), 2) << "every time, not only on a change";
}

TEST(EnemyExtras, ThePodHopsOnARollOfTwoOrFourAndDropsAgainLater) {
  SceneDesc desc = mission();
  put(desc, kEnemyId, kPod, 300, 200);
  SceneHarness scene(desc);
  ActorRef pod = scene.actor(kEnemyId);
  // The pod rolls at random, so the test reads the roll from the script's own attribute and checks
  // that the pod acted on it.
  Script& events = scene.behaviour(pod, "ActorEvents_1092");
  int hops = 0;
  for (int second = 1; second <= 20; ++second) {
    // Stops one step short of the full second, so that `before` holds the speed right before the
    // roll is made.
    scene.step(99);
    const double before = pod->getYVelocity();
    scene.step();
    const double roll = asNumber(events.findAttribute("_Random")->toValue());
    SCOPED_TRACE("second " + std::to_string(second) + ", roll " + numberToText(roll));
    ASSERT_TRUE(roll >= 1 && roll <= 4);
    if (roll == 2 || roll == 4) {
      ++hops;
      EXPECT_EQ(pod->getYVelocity(), -30);
    } else {
      EXPECT_EQ(pod->getYVelocity(), before);
    }
  }
  // Guards against a run in which no roll was a two or a four and the hop was never tested.
  EXPECT_GT(hops, 0);
}

TEST(Grenade, TwoSecondsAfterTheThrowItBecomesAnExplosionRisingFromWhereItLies) {
  SceneDesc desc = mission();
  put(desc, 20, kGrenade, 200, 300);
  SceneHarness scene(desc);
  // The fuse is 200 steps: the grenade is still there after 199 and gone one step later.
  scene.step(199);
  EXPECT_TRUE(scene.actor(20).alive());
  scene.step();
  EXPECT_FALSE(scene.actor(20).alive());
  const std::vector<ActorRef> blasts = scene.actorsOfType(kExplosion);
  ASSERT_EQ(blasts.size(), 1u);
  // The blast is created 48 to the left of the grenade and 150 above it: 200 - 48 = 152 and 300 -
  // 150 = 150.
  EXPECT_EQ(blasts[0]->getX(), 152);
  EXPECT_EQ(blasts[0]->getY(), 150);
  EXPECT_EQ(scene.played(), std::vector<int>{1147});
  scene.step(100);
  EXPECT_FALSE(blasts[0].alive()) << "an explosion lasts a second";
}

TEST(Grenade, ItsBlastKillsTheEnemyItLandsBy) {
  SceneDesc desc = mission();
  giveBehaviours(desc, kCountedEnemy, {healthUse(2)});
  put(desc, kEnemyId, kCountedEnemy, 300, 200);
  put(desc, 20, kGrenade, 290, 222);
  SceneHarness scene(desc);
  // Two hundred steps for the fuse and three more for the blast to touch the enemy and the death
  // to be counted.
  scene.step(203);
  EXPECT_FALSE(scene.actor(kEnemyId).alive());
  EXPECT_EQ(scene.game("EnemyKill"), Value(1));
}

TEST(Flare, AThrownFlareBurnsOutSoonAfterAndOneAtRestStays) {
  for (double vx : {50.0, 0.0}) {
    SCOPED_TRACE(vx ? "thrown" : "at rest");
    SceneHarness scene(mission());
    Engine& e = scene.engine();
    // Created while the scene runs, as a thrown flare would be, and given its speed before the
    // first step.
    ActorRef flare = e.createRecycledActor(e.actorType(kFlare), 200, 200, FRONT);
    flare->setXVelocity(vx);
    // The thrown flare must last 29 steps and be gone by step 31, about 0.3 s. The 200 steps at
    // the end show that one at rest is not merely slower to burn out.
    scene.step(29);
    EXPECT_TRUE(flare.alive());
    scene.step(2);
    EXPECT_EQ(flare.alive(), vx == 0);
    scene.step(200);
    EXPECT_EQ(flare.alive(), vx == 0);
  }
}

TEST(Water, EveryContactThrowsDropletsStraightUpFromTheSurface) {
  for (bool touch : {false, true}) {
    SCOPED_TRACE(touch ? "touch build" : "desktop");
    SceneDesc desc = mission();
    put(desc, 20, kWater, 200, 200);  // 64 × 32: centre x 232
    // Overlaps the water from the start, so the first step already reports the contact.
    put(desc, kEnemyId, kWalker, 220, 190);
    desc.gameAttributes.push_back({"IsMobile", touch});
    SceneHarness scene(desc);
    scene.step();
    const std::vector<ActorRef> drops = scene.actorsOfType(kDroplet);
    // The touch build makes one droplet per contact instead of two.
    ASSERT_EQ(drops.size(), touch ? 1u : 2u);
    for (const ActorRef& d : drops) {
      EXPECT_NEAR(d->getXVelocity(), 0, 1e-9);
      EXPECT_LT(d->getYVelocity(), 0);
      // Droplets start anywhere along the surface, at most half the water's width of 64 from its
      // centre.
      EXPECT_GE(d->getX(), 232 - 32);
      EXPECT_LE(d->getX(), 232 + 32);
    }
  }
}

TEST(Elevator, AnEnemyCaughtByTheCrusherDiesOnce) {
  SceneDesc desc = mission();
  ActorType elevator = boxType(1076, "Elevator", 48, 12, 32, BodyDef::Kind::Kinematic, false);
  elevator.scripts = {scriptUse("ActorEvents_1076")};
  desc.types.push_back(elevator);
  giveBehaviours(desc, kCountedEnemy, {healthUse(20), deathWatchUse()});
  // The enemy is 28 high and reaches from y 100 down to 128, so it overlaps the elevator at y 120
  // from the first step.
  put(desc, kEnemyId, kCountedEnemy, 300, 100);
  put(desc, 20, 1076, 290, 120);
  SceneHarness scene(desc);
  scene.step(3);
  EXPECT_FALSE(scene.actor(kEnemyId).alive());
  EXPECT_EQ(scene.game("EnemyKill"), Value(1));
  // The contact can go on over several steps, so the death event is counted as well as the kill: a
  // repeated crush must not announce the death again.
  EXPECT_EQ(scene.eventCount("healthDepleted kills=0 listed=0"), 1);
}

TEST(Drops, OnEscAnOnScreenDropTakesThePauseStatesLook) {
  SceneDesc desc = mission();
  put(desc, 20, 555, 200, 200);
  put(desc, 21, 555, 700, 200);
  SceneHarness scene(desc);
  scene.setGame("IsPaused", true);
  scene.tap("ESC");
  // No further steps are needed: unlike the enemies, a drop reacts within the tap itself, without
  // the delay of a tenth of a second.
  EXPECT_EQ(scene.actor(20)->getAlpha(), 0);
  EXPECT_EQ(scene.actor(21)->getAlpha(), 1) << "off screen it is left alone";
  scene.setGame("IsPaused", false);
  scene.tap("ESC");
  EXPECT_EQ(scene.actor(20)->getAlpha(), 1);
}

TEST(ActorEvents, EveryActorTypeOfTheGameHasItsEventScriptUnderItsOwnName) {
  // Type ids whose scripts do something; those in `empty` have a script that ignores its events.
  // Both must be registered as "ActorEvents_" and the id, because that is the name a type's script
  // is looked up by.
  const int acting[] = {967, 963, 961, 725,  539, 537, 533, 516,  514,  1213, 1092, 1072, 1070, 1094,
                        977, 979, 999, 1282, 757, 723, 435, 1067, 1001, 634,  1076, 555,  527,  1090};
  const int empty[] = {510,  543,  655,  701,  733,  838,  844,  876,  918,  920,  930,  932,  934,  936,  938,
                       947,  949,  952,  955,  997,  1003, 1006, 1008, 1018, 1028, 1030, 1032, 1034, 1040, 1048,
                       1050, 1052, 1054, 1056, 1058, 1082, 1085, 1097, 1099, 1101, 1103, 1106, 1108, 1110, 1112,
                       1114, 1131, 1133, 1135, 1137, 1139, 1141, 1179, 1181, 1185, 1187, 1189, 1191, 1193, 1195,
                       1197, 1199, 1201, 1203, 1205, 1207, 1209, 1211, 1215, 1220, 1222, 1231, 1233, 1235, 1238,
                       1242, 1244, 1252, 1254, 1256, 1277, 1280, 1284, 1287, 1289};
  SceneHarness harness;
  for (int id : acting) EXPECT_TRUE(harness.registry.has("ActorEvents_" + std::to_string(id))) << id;
  for (int id : empty) EXPECT_TRUE(harness.registry.has("ActorEvents_" + std::to_string(id))) << id;
  // Notices an id that is dropped or added by accident when the long table is edited.
  EXPECT_EQ(std::size(empty), 85u);
}

TEST(ActorEvents, AnEmptyScriptDropsEventsAndKeepsItsOwnName) {
  SceneDesc desc = mission();
  ActorType prop = boxType(1056, "Prop", 16, 16, 0, BodyDef::Kind::None, false);
  // The second script is attached under the name "Flags" with one attribute set, so that
  // attributes can be checked on an empty script too.
  prop.scripts = {scriptUse("ActorEvents_1056"), scriptUse("ActorEvents_510", "Flags", {{"Colliding", 1}})};
  desc.types.push_back(prop);
  put(desc, 20, 1056, 200, 200);
  SceneHarness scene(desc);
  ActorRef a = scene.actor(20);
  EXPECT_EQ(scene.behaviour(a, "ActorEvents_1056").toString(), "ActorEvents_1056");
  // An event that a script could act on; here it must pass without effect and leave the actor
  // alive.
  a->shout("_customEvent_ElevatorKill");
  EXPECT_TRUE(a.alive());
  // The attribute was given as the number 1 and has to come back as a boolean, since Value(1) and
  // Value(true) are not equal. "Was Colliding" was not given and reads false.
  EXPECT_EQ(a->getValue("Flags", "Colliding"), Value(true));
  EXPECT_EQ(a->getValue("Flags", "Was Colliding"), Value(false));
}

}  // namespace
}  // namespace dx::testing
