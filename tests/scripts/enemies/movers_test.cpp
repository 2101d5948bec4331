// The enemies that move on their own: the patrol walker's turn at a wall by its animations,
// facing along the motion, the follower's and the drone's eight directions with their gaps
// and rests, the animal's vertical band, the zombie's three modes by distance, the beast's
// stop at death and the boss's start walk, bump turn and facing.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include "support/packs/enemy_ai_pack.h"

namespace dx::testing {
namespace {

using namespace ai;

// Scene builders in these tests register one enemy type under this id and place one actor of it as
// kEnemyId, so a test can fetch its enemy without searching. The test then steps the harness and
// reads back the actor's velocity, animation and values. A hundred steps make one second of game
// time, so the step counts below are the timers of the behaviours, and changing a behaviour's
// period breaks them.
constexpr int kEnemyType = 700;

// Builds a one-column wall with both end rows included: rows 0 to 24 give 25 tiles. A last row
// above the first gives an empty list. Columns are 16 px wide, so column 5 covers x 80 to 96.
std::vector<Tile> wallTiles(int col, int firstRow, int lastRow) {
  std::vector<Tile> tiles;
  for (int row = firstRow; row <= lastRow; ++row) tiles.push_back(Tile{col, row, true});
  return tiles;
}

// --- The patrol walker ----------------------------------------------------------------

const std::vector<std::string> kWalkerLooks = {"Left", "Right", "Left_2", "Right_2", "Attack"};

// A walker 60 px right of a wall (column 5, its right face at x = 96), the hero far away.
SceneDesc walkerByAWall(bool twoWalks) {
  SceneDesc desc = arena(1000, 100);
  // This assignment replaces whatever terrain arena() returned, so the column is the complete
  // terrain of the scene.
  desc.terrain = wallTiles(5, 0, 24);
  addEnemyType(desc, kEnemyType, 20, 28, kWalkerLooks,
               {scriptUse("Design_682_682_EnemyAI", "Enemy AI", {{"WalkSpeed", 5}, {"TwoWalks?", twoWalks}})});
  // The x is the walker's left edge: 96 for the wall's face plus the 60 px gap.
  put(desc, kEnemyId, kEnemyType, 156, 100);
  return desc;
}

TEST(PatrolWalker, WalksLeftByItsAnimationAndTurnsRightAtAWallKeepingItsWalkSet) {
  std::set<std::string> setsSeen;
  for (bool twoWalks : {false, true}) {
    // Six seeds per setting give a two-set walker several chances to draw each set, while a
    // one-set walker has to come out the same every time.
    for (uint64_t seed : {1, 2, 3, 4, 5, 6}) {
      SCOPED_TRACE(std::string(twoWalks ? "two walk sets" : "one walk set") + ", seed " + std::to_string(seed));
      SceneHarness scene;
      scene.seed = seed;
      scene.describe(walkerByAWall(twoWalks));
      scene.start(39);
      ActorRef walker = scene.actor(kEnemyId);
      // The starting look is read before any step and decides which look the turn must end in:
      // Left_2 has to become Right_2, and Left has to become Right. A walker that changed sets at
      // the wall would fail.
      const std::string left = walker->getAnimation();
      const std::string right = left == "Left_2" ? "Right_2" : "Right";
      if (!twoWalks) {
        EXPECT_EQ(left, "Left");
      }
      EXPECT_TRUE(left == "Left" || left == "Left_2") << left;
      setsSeen.insert(left);
      EXPECT_FALSE(isTrue(walker->getActorValue("Facing Right?")));
      EXPECT_EQ(walker->getXVelocity(), 0) << "the speed comes with the first patrol step";
      scene.step(20);
      EXPECT_DOUBLE_EQ(walker->getXVelocity(), -5);
      // The wait is capped at 300 steps, three seconds. The result is negative when the look does
      // not change in that time, so the assertion stops the test before the checks that presume a
      // turn.
      ASSERT_GE(scene.stepUntil([&] { return walker->getAnimation() != left; }, 300), 0) << "no turn at the wall";
      EXPECT_EQ(walker->getAnimation(), right);
      EXPECT_TRUE(isTrue(walker->getActorValue("Facing Right?")));
      // The turn changes the look first and the speed follows with a later patrol step, hence the
      // wait before +5 is expected.
      scene.step(20);
      EXPECT_DOUBLE_EQ(walker->getXVelocity(), 5);
      const double x = walker->getX();
      scene.step(50);
      EXPECT_GT(walker->getX(), x + 20) << "walking away from the wall";
    }
  }
  // One-set runs add just Left to this set, so Left_2 has to come from a two-set run. If the order
  // of random draws changes, six seeds may no longer produce it and the seed list needs another
  // look.
  EXPECT_EQ(setsSeen, (std::set<std::string>{"Left", "Left_2"})) << "two-set walkers pick either set";
}

TEST(PatrolWalker, StandsStillWhileAnotherBehaviourShowsItsAttackAndWalksOnOnceAWalkIsBack) {
  SceneHarness scene(walkerByAWall(false));
  ActorRef walker = scene.actor(kEnemyId);
  scene.step(20);
  walker->shout("_customEvent_Attack");
  walker->setAnimation("Attack");
  // No step lies between the shout and this check, so the stop has to happen at once and not at
  // the next patrol step.
  EXPECT_EQ(walker->getXVelocity(), 0);
  scene.step(60);
  EXPECT_EQ(walker->getXVelocity(), 0) << "the patrol step leaves an attack alone";
  // The walker had been going left. Showing Right and then expecting +5 proves that the patrol
  // step takes its direction from the animation, not from the speed it had before.
  walker->setAnimation("Right");
  scene.step(20);
  EXPECT_DOUBLE_EQ(walker->getXVelocity(), 5);
}

TEST(PatrolWalker, SwitchedOffItKeepsItsSpeedAndDoesNotTurnAtTheWall) {
  SceneHarness scene(walkerByAWall(false));
  ActorRef walker = scene.actor(kEnemyId);
  scene.step(20);
  walker->disableBehavior("Enemy AI");
  scene.step(200);
  EXPECT_EQ(walker->getAnimation(), "Left");
  EXPECT_FALSE(isTrue(walker->getActorValue("Facing Right?")));
}

TEST(PatrolWalker, TellsItsBehavioursEveryHalfSecondWhetherItIsOnScreen) {
  struct Case {
    double x;
    const char* event;
  };
  // The hero stands at x 1000, so the walker at 900 is the nearer one and still hears Static,
  // while the one at 200 hears Follow. Distance to the hero plays no part.
  for (const Case& c : {Case{200, "Follow"}, Case{900, "Static"}}) {
    SCOPED_TRACE(c.x);
    SceneDesc desc = walkerByAWall(false);
    // The walker is the last actor in the description because walkerByAWall puts it in last;
    // placing another actor after it there would move the wrong one here.
    desc.actors.back().x = c.x;
    SceneHarness scene(desc);
    scene.step(150);
    // 150 steps hold three half-second ticks, at 50, 100 and 150, and each must add exactly one
    // event.
    EXPECT_EQ(heard(scene, kEnemyId), (std::vector<std::string>{c.event, c.event, c.event}));
  }
}

// --- Facing along the motion ---------------------------------------------------------------

TEST(FaceDirectionOfMotion, TurnsTheArtAlongTheMotionAndKeepsTheAngleAtIdleSpeed) {
  struct Case {
    double vx, vy, angle;
  };
  const double keep = 0.25;  // the angle set before the motion
  // The art points up at angle 0, so the expected angle is the direction of motion plus a quarter
  // turn: moving right is 0 + pi/2. The last two rows have speeds of 1 and about 0.71, both too
  // slow to turn it.
  const Case cases[] = {
      {0, -20, 0}, {20, 0, std::numbers::pi / 2}, {-20, 0, -std::numbers::pi / 2}, {1, 0, keep}, {0.5, 0.5, keep}};
  for (const Case& c : cases) {
    SCOPED_TRACE("velocity " + numberToText(c.vx) + ", " + numberToText(c.vy));
    SceneDesc desc = arena();
    addEnemyType(desc, kEnemyType, 6, 6, {"default"},
                 {scriptUse("Design_682_682_FaceDirectionofMotion", "Face Direction of Motion")});
    put(desc, kEnemyId, kEnemyType, 600, 200);
    SceneHarness scene(desc);
    ActorRef shot = scene.actor(kEnemyId);
    shot->setAngle(keep);
    shot->setXVelocity(c.vx);
    shot->setYVelocity(c.vy);
    scene.step(2);
    // Angles that differ by whole turns are equal here. Moving left may give 3 pi/2 where the
    // table has -pi/2; the difference is 2 pi, and std::remainder brings it to 0.
    EXPECT_NEAR(std::remainder(shot->getAngle() - c.angle, 2 * std::numbers::pi), 0, 1e-6);
  }
}

// --- The follower and the drone ------------------------------------------------------------

constexpr double kSlow = 0.1;  // a follow speed that hardly moves it during a test

// Places the enemy by the offset between top-left corners, with the hero at (500, 200). The height
// matters wherever a range is measured between centres: the drone tests pass 30, the hero's own
// height, so that the vertical corner offset is the centre offset too. The values are taken by
// copy, and the follow speed is added to them here.
SceneDesc follower(const std::string& cls, const std::string& name, double dx, double dy,
                   std::vector<std::pair<std::string, Value>> values = {}, double height = 16) {
  SceneDesc desc = arena(500, 200);
  values.push_back({"Follow Speed", kSlow});
  addEnemyType(desc, kEnemyType, 16, height, {"Up", "Left", "Right"}, {scriptUse(cls, name, values)});
  put(desc, kEnemyId, kEnemyType, 500 + dx, 200 + dy);
  return desc;
}

TEST(FollowTarget, HeadsForTheHeroByTheSectorOfTheAngleFromHimAndKeepsItsSpeedInTheGaps) {
  struct Case {
    double dx, dy;  // the follower's top-left corner from the hero's
    double vx, vy;  // times the follow speed
    const char* animation;
    bool gap;
  };
  // Angles run from the hero to the follower with y growing downwards, and the speed points back
  // at him. For (100, 50) the angle is about 26.6 degrees, and both axes get the full follow
  // speed, so a diagonal is faster than a straight line. Rows such as (100, 9), about 5.1 degrees,
  // fall between two sectors.
  const Case cases[] = {
      {100, 0, -1, 0, "Left", false},
      {100, 50, -1, -1, "Left", false},
      {0, 100, 0, -1, "Up", false},
      {-100, 50, 1, -1, "Right", false},
      {-100, 5, 1, 0, "Right", false},
      {-100, -10, 1, 0, "Right", false},
      {-100, -100, 1, 1, "Right", false},
      {0, -100, 0, 1, "Up", false},
      {100, -100, -1, 1, "Left", false},
      {100, 9, 0, 0, "Up", true},
      {1, 100, 0, 0, "Up", true},
      {-100, -1, 0, 0, "Up", true},
      {100, -9, 0, 0, "Up", true},
      // Straight left: pi times the degree factor is 180.000000000005, just past the last row.
      {-100, 0, 0, 0, "Up", true},
  };
  for (const Case& c : cases) {
    const double degrees = std::atan2(c.dy, c.dx) * kDegreesPerRadian;
    SCOPED_TRACE("at " + numberToText(degrees) + " degrees");
    SceneHarness scene(follower("Design_725_725_FollowTarget", "FollowTarget", c.dx, c.dy));
    ActorRef f = scene.actor(kEnemyId);
    EXPECT_EQ(f->getAnimation(), "Left") << "a follower starts facing left";
    // A look other than the starting one makes the result visible: the left and right sectors have
    // to change it, and a gap has to leave it as it is.
    f->setAnimation("Up");
    scene.step(29);
    EXPECT_EQ(f->getXVelocity(), 0) << "resting until the first range check";
    EXPECT_EQ(f->getYVelocity(), 0);
    scene.step(1);
    if (c.gap) {
      // These marker speeds are neither zero nor the follow speed, so a behaviour that stopped the
      // follower in a gap would be caught as surely as one that moved it.
      f->setXVelocity(0.01);
      f->setYVelocity(0.02);
      scene.step(20);
      EXPECT_DOUBLE_EQ(f->getXVelocity(), 0.01) << "an angle in a gap sets no speed";
      EXPECT_DOUBLE_EQ(f->getYVelocity(), 0.02);
    } else {
      EXPECT_DOUBLE_EQ(f->getXVelocity(), c.vx * kSlow);
      EXPECT_DOUBLE_EQ(f->getYVelocity(), c.vy * kSlow);
    }
    EXPECT_EQ(f->getAnimation(), c.animation);
  }
}

TEST(FollowTarget, FollowsUpToItsOuterRangeAndRestsBeyondIt) {
  // Centres level: the follower is 16 high, the hero 30, so it sits 7 px lower.
  for (double distance : {700.0, 700.5}) {
    SCOPED_TRACE(distance);
    // The 7 px that level the centres tilt the corner angle by about 0.6 degrees at this distance.
    // That is still in the sector that heads left, so the range alone decides the outcome.
    SceneHarness scene(follower("Design_725_725_FollowTarget", "FollowTarget", distance, 7));
    scene.step(30);
    EXPECT_DOUBLE_EQ(scene.actor(kEnemyId)->getXVelocity(), distance > 700 ? 0 : -kSlow);
  }
}

TEST(DroneAI, AStoppingDroneHoversCloseToTheHeroAndFarFromHimAndFollowsBetween) {
  struct Case {
    bool stops;
    double distance;
    bool follows;
  };
  // The offsets of -0.8 and 0.6 times the distance form a 3-4-5 triangle, so 400 becomes (-320,
  // 240) and the length comes out as given. A stopping drone starts to follow strictly between 150
  // and 700, since the rows at both limits stay still. One that does not stop follows at 100 and
  // at 1000 alike.
  const Case cases[] = {{true, 100, false}, {true, 400, true},  {true, 150, false}, {true, 700, false},
                        {true, 701, false}, {false, 100, true}, {false, 1000, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.stops ? "stopping" : "never stopping") + " drone at " + numberToText(c.distance));
    // Up and to the left of the hero, as high as he is, at 143 degrees: it heads right and down.
    SceneHarness scene(
        follower("Design_687_687_DroneAI", "Drone_AI", -0.8 * c.distance, 0.6 * c.distance, {{"Stops", c.stops}}, 30));
    ActorRef drone = scene.actor(kEnemyId);
    EXPECT_EQ(drone->getAnimation(), "Up") << "a drone keeps its own look at start";
    // The drone's first check falls on step 20, where the follower's falls on step 30.
    scene.step(19);
    EXPECT_EQ(drone->getXVelocity(), 0);
    scene.step(1);
    EXPECT_DOUBLE_EQ(drone->getXVelocity(), c.follows ? kSlow : 0);
    EXPECT_DOUBLE_EQ(drone->getYVelocity(), c.follows ? -kSlow : 0);
    EXPECT_EQ(drone->getAnimation(), c.follows ? "Right" : "Up");
  }
}

TEST(DroneAI, AtExactlyItsInnerRangeAFollowingDroneGoesOnFollowing) {
  // It starts 400 px away so that it is already following when it is moved to the limit. A drone
  // that begins at 150 px hovers, as the table above shows, so at the limit the earlier state is
  // kept.
  SceneHarness scene(follower("Design_687_687_DroneAI", "Drone_AI", -320, 240, {{"Stops", true}}, 30));
  ActorRef drone = scene.actor(kEnemyId);
  scene.step(20);
  ASSERT_DOUBLE_EQ(drone->getXVelocity(), kSlow);
  // Held in place, so that its own motion does not change the distance.
  auto holdAt = [&](double dx, double dy) {
    // The place is set again before each step, relative to where the hero is then. Setting it
    // leaves the velocity alone, so the velocity still tells what the drone decided.
    for (int i = 0; i < 40; ++i) {
      drone->setXY(scene.hero()->getX() + dx, scene.hero()->getY() + dy);
      scene.step();
    }
  };
  // 120 and 90 give exactly 150 px; the next call's 119 and 89 give about 148.6, just inside.
  holdAt(-120, 90);
  EXPECT_DOUBLE_EQ(drone->getXVelocity(), kSlow) << "at exactly 150 px it goes on as it was";
  holdAt(-119, 89);
  EXPECT_EQ(drone->getXVelocity(), 0) << "closer in it hovers";
}

// --- The animal ----------------------------------------------------------------------------

SceneDesc animal(double dx, double dy) {
  SceneDesc desc = arena(500, 200);
  addEnemyType(desc, kEnemyType, 24, 16, {"idle", "left", "right", "Death_L", "Death_R"},
               {scriptUse("Design_682_682_AnimalAI", "Animal_AI", {{"SlitherSpeed", 2}})});
  put(desc, kEnemyId, kEnemyType, 500 + dx, 200 + dy);
  return desc;
}

TEST(AnimalAI, ChasesAlongTheGroundOnlyWhileTheHeroIsWithinAHundredPixelsUpOrDown) {
  struct Case {
    double dx, dy;
    double vx;
    const char* animation;
    bool facingRight;
  };
  // The band compares top edges: 99 px either way chases and 100 px either way does not. Comparing
  // centres would shift it by 7 px and break the symmetry. Sideways there is no limit at 900 px.
  // An idle animal does not update its facing, so the one at (-300, -100) keeps facing left with
  // the hero on its right.
  const Case cases[] = {{300, 99, -2, "left", false}, {300, -99, -2, "left", false},  {-300, 0, 2, "right", true},
                        {300, 100, 0, "idle", false}, {-300, -100, 0, "idle", false}, {900, 0, -2, "left", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE("animal at " + numberToText(c.dx) + ", " + numberToText(c.dy) + " from the hero");
    SceneHarness scene(animal(c.dx, c.dy));
    ActorRef a = scene.actor(kEnemyId);
    scene.step(40);
    EXPECT_DOUBLE_EQ(a->getXVelocity(), c.vx);
    EXPECT_EQ(a->getAnimation(), c.animation);
    EXPECT_EQ(isTrue(a->getActorValue("Facing Right?")), c.facingRight);
  }
}

TEST(AnimalAI, ADepletedAnimalShowsTheDeathOfItsFacingStopsAndGoesTwoSecondsLater) {
  for (double dx : {-300.0, 300.0}) {
    SCOPED_TRACE(dx);
    SceneHarness scene(animal(dx, 0));
    ActorRef a = scene.actor(kEnemyId);
    // The animal chases first, so that its facing is settled before it dies: one on the hero's
    // left is facing right and must show Death_R.
    scene.step(40);
    a->shout("_customEvent_healthDepleted");
    scene.step(20);
    EXPECT_EQ(a->getAnimation(), dx < 0 ? "Death_R" : "Death_L");
    EXPECT_EQ(a->getXVelocity(), 0);
    // This reaches 215 steps after the shout, and the next ten reach 225. The two seconds start
    // when the animal acts on its depletion, not at the shout, and the window leaves room for
    // that.
    scene.step(195);
    EXPECT_TRUE(a.alive());
    scene.step(10);
    EXPECT_FALSE(a.alive());
  }
}

// --- The zombie ----------------------------------------------------------------------------

SceneDesc zombie(double dx) {
  SceneDesc desc = arena(500, 100);
  addEnemyType(desc, kEnemyType, 16, 30, {"Idle", "Left", "Right", "Idle_L", "Attack_L", "Attack_R"},
               {scriptUse("Design_682_682_ZombieAI", "Zombie AI", {{"AttackRange", 40}})});
  put(desc, kEnemyId, kEnemyType, 500 + dx, 100);
  return desc;
}

TEST(ZombieAI, IdlesFollowsOrLungesByTheDistanceToTheHero) {
  struct Case {
    double dx;  // the zombie's place from the hero's; the distance between centres
    const char* animation;
    double vx;
    bool facingRight;
    std::vector<std::string> shouts;  // at the first tick
  };
  // With an attack range of 40, a hero 30 px away draws a lunge at 12, and one 100 px away is
  // followed at 7. At exactly 40 and at 170 no mode applies, so look, speed and facing stay as
  // they were at birth and nothing is shouted, even with the hero on the other side.
  const Case cases[] = {
      {300, "Idle_L", 0, false, {"Static"}},
      {-300, "Idle_L", 0, false, {"Static"}},
      {100, "Left", -7, false, {"Follow"}},
      {-100, "Right", 7, true, {"Follow"}},
      {30, "Attack_L", -12, false, {"Static"}},
      {-30, "Attack_R", 12, true, {"Static"}},
      {170, "Left", 0, false, {}},
      {-40, "Left", 0, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("zombie " + numberToText(c.dx) + " px from the hero");
    SceneHarness scene(zombie(c.dx));
    ActorRef z = scene.actor(kEnemyId);
    EXPECT_EQ(z->getAnimation(), "Left") << "a zombie is born looking left";
    scene.step(19);
    EXPECT_TRUE(heard(scene, kEnemyId).empty());
    scene.step(1);
    EXPECT_EQ(z->getAnimation(), c.animation);
    EXPECT_DOUBLE_EQ(z->getXVelocity(), c.vx);
    EXPECT_EQ(isTrue(z->getActorValue("Facing Right?")), c.facingRight);
    EXPECT_EQ(heard(scene, kEnemyId), c.shouts);
  }
}

TEST(ZombieAI, OnceDepletedItIgnoresTheHeroAndSwitchedOffItKeepsItsSpeed) {
  SceneHarness scene(zombie(100));
  ActorRef z = scene.actor(kEnemyId);
  scene.step(20);
  ASSERT_DOUBLE_EQ(z->getXVelocity(), -7);
  z->disableBehavior("Zombie AI");
  // The zombie would turn right here if it were still running. Forty steps cover two of its
  // checks, so an unchanged -7 shows that both were skipped.
  z->setX(scene.hero()->getX() - 100);  // now the hero is on its right
  scene.step(40);
  EXPECT_DOUBLE_EQ(z->getXVelocity(), -7);
  EXPECT_EQ(z->getAnimation(), "Left");
  z->enableBehavior("Zombie AI");
  scene.step(20);
  EXPECT_DOUBLE_EQ(z->getXVelocity(), 7);
  z->shout("_customEvent_healthDepleted");
  // Clearing drops the events from the earlier checks, so the empty list at the end speaks for the
  // time after the depletion alone.
  scene.clearEvents();
  // The hero is now on its left and in following range, where a zombie still at work would go back
  // to -7.
  z->setX(scene.hero()->getX() + 100);
  scene.step(60);
  EXPECT_DOUBLE_EQ(z->getXVelocity(), 7);
  EXPECT_EQ(z->getAnimation(), "Right");
  EXPECT_TRUE(heard(scene, kEnemyId).empty());
}

// --- The beast -----------------------------------------------------------------------------

SceneDesc beast() {
  SceneDesc desc = arena(100, 100);
  addEnemyType(desc, kEnemyType, 64, 48, {"Idle", "LR", "LL", "Scream"},
               {scriptUse("Design_759_759_BeastAI", "Beast_AI")});
  put(desc, kEnemyId, kEnemyType, 600, 100);
  return desc;
}

TEST(BeastAI, StartsPacingRightAndStandsScreamingForGoodOnceDepleted) {
  SceneHarness scene(beast());
  ActorRef b = scene.actor(kEnemyId);
  scene.step(50);
  EXPECT_EQ(b->getAnimation(), "LR");
  EXPECT_DOUBLE_EQ(b->getXVelocity(), 15);
  // The reference must be taken before the steps that follow, because the harness goes on adding
  // each announced value to this same vector.
  std::vector<Value>& turns = scene.watch(*b->behavior("Beast_AI"), "_Left");
  b->shout("_customEvent_healthDepleted");
  EXPECT_EQ(b->getAnimation(), "Scream");
  EXPECT_EQ(b->getXVelocity(), 0);
  for (int second = 0; second < 8; ++second) {
    scene.step(100);
    EXPECT_EQ(b->getAnimation(), "Scream") << "second " << second;
    EXPECT_EQ(b->getXVelocity(), 0) << "second " << second;
  }
  // Without this the loop above could pass simply because no turn came due while the beast stood
  // still.
  EXPECT_FALSE(turns.empty()) << "the turns planned while it walked still arrive";
  EXPECT_FALSE(isTrue(b->getValue("Beast_AI", "Health")));
}

TEST(BeastAI, AScreamStopsItForASecondAndAHalfWithOneScreamSound) {
  SceneHarness scene(beast());
  ActorRef b = scene.actor(kEnemyId);
  Script& ai = *b->behavior("Beast_AI");
  scene.step(60);
  // Storing the value and announcing it are separate acts, and the script needs both. The
  // attribute is looked up as Scream, but the change is announced as _Scream.
  ai.findAttribute("Scream")->assign(scene.engine(), true);
  ai.propertyChanged("_Scream", true);
  EXPECT_EQ(b->getAnimation(), "Scream");
  EXPECT_EQ(b->getXVelocity(), 0);
  EXPECT_EQ(heard(scene, kEnemyId), std::vector<std::string>{"ScreamSound"});
  scene.step(145);
  EXPECT_EQ(b->getAnimation(), "Scream");
  EXPECT_EQ(b->getXVelocity(), 0);
  // The scream has to end between 145 and 205 steps after it began. The check accepts any other
  // look, since the beast may walk either way.
  scene.step(60);
  EXPECT_NE(b->getAnimation(), "Scream") << "walking again after the scream";
}

// --- The boss ------------------------------------------------------------------------------

SceneDesc boss(double heroX, double heroY, bool faceLeft, double walkSpeed = 15) {
  SceneDesc desc = arena(heroX, heroY);
  addEnemyType(desc, kEnemyType, 40, 48, {"Idle", "LL", "LR", "RR", "RL"},
               {scriptUse("Design_682_682_BossAI", "Boss_AI", {{"Face Left", faceLeft}, {"Walk Speed", walkSpeed}})});
  put(desc, kEnemyId, kEnemyType, 600, 100);
  return desc;
}

TEST(BossAI, ABossPlacedFacingRightShowsRRAndWalksRightFromTheFirstSpeedTick) {
  SceneHarness scene(boss(900, 100, false));
  ActorRef b = scene.actor(kEnemyId);
  EXPECT_EQ(b->getAnimation(), "RR");
  EXPECT_EQ(b->getXVelocity(), 0);
  scene.step(20);
  EXPECT_DOUBLE_EQ(b->getXVelocity(), 15);
  EXPECT_FALSE(isTrue(b->getValue("Boss_AI", "Face Left")));
}

TEST(BossAI, AWallOnItsRightWhileFacingLeftSendsItLeftWithinAFifthOfASecond) {
  SceneDesc desc = boss(100, 100, true);
  // The boss stands at x 600 and is 40 px wide, so its right edge touches the wall from the start
  // and no walk up to it is needed.
  desc.terrain = wallTiles(40, 0, 24);  // x 640 to 656, just right of the boss
  SceneHarness scene(desc);
  ActorRef b = scene.actor(kEnemyId);
  b->setAnimation("LR");
  ASSERT_GE(scene.stepUntil([&] { return b->getAnimation() == "LL"; }, 100), 0);
  // The look changes ahead of the speed here too, which takes up to another 20 steps.
  scene.step(20);
  EXPECT_DOUBLE_EQ(b->getXVelocity(), -15);
}

TEST(BossAI, AHeroLevelWithItsLeftEdgeLeavesTheFacingUnannouncedButAWalkChangeIsStillPlanned) {
  // Boss and hero share x 600, and the hero is 200 px lower, clear of its body. A walk speed of
  // zero keeps the two level for the whole six seconds; any movement would put him on one side and
  // have a facing announced.
  SceneHarness scene(boss(600, 300, false, 0));
  ActorRef b = scene.actor(kEnemyId);
  Script& ai = *b->behavior("Boss_AI");
  std::vector<Value>& facings = scene.watch(ai, "_FaceLeft");
  std::vector<Value>& phases = scene.watch(ai, "_Left");
  scene.step(600);
  EXPECT_TRUE(facings.empty());
  // This also guards the check before it: planned walk changes prove that the ticks ran, so the
  // empty facing list is not just a script that did nothing.
  EXPECT_FALSE(phases.empty()) << "the facing ticks planned walk changes";
}

}  // namespace
}  // namespace dx::testing
