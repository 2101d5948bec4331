/*
 * Tests what game attributes carry between scripts and across restarts: the hero's look, weapon
 * and checkpoint, and the stock of grenades and flares. A test usually sets attributes in the
 * scene description, steps or presses a control, and then compares attributes, actors and sounds.
 * The spawner tests clear the placed actors, because the spawner makes the hero while the scene
 * starts. The later tests cover pickups, throwing, the Recon view and the developer keys on the
 * hero of combatMission.
 */
#include <gtest/gtest.h>

#include <string>

#include "support/packs/hero_pack.h"

namespace dx::testing {
namespace {

constexpr int kCheckpoint2Region = 3;

// Gives each checkpoint its own spot, so the hero's position tells which one was used. "Checkpoint
// 2" takes a region's id, unlike the X and Y pairs.
ScriptUse spawnerUse(bool useCheckpoint4 = false) {
  return scriptUse("Design_682_682_HEROSpawner", "HERO Spawner",
                   {{"Checkpoint 1 X", 40},
                    {"Checkpoint 1 Y", 100},
                    {"Checkpoint 2 X", 300},
                    {"Checkpoint 2 Y", 100},
                    {"Checkpoint 3 X", 600},
                    {"Checkpoint 3 Y", 100},
                    {"Checkpoint 4 X", 800},
                    {"Checkpoint 4 Y", 90},
                    {"Checkpoint 2", kCheckpoint2Region},
                    {"Use Checkpoint 4?", useCheckpoint4}});
}

// Builds a mission whose hero comes from the spawner. The given attributes go in after those of
// combatMission. The region for checkpoint 2 spans x 400 to 432 and y 80 to 144, away from every
// spawn point, so only a later move can reach it.
SceneDesc spawnedHero(std::vector<ScriptUse> heroScripts, std::vector<std::pair<std::string, Value>> attributes) {
  SceneDesc layout = combatMission(std::move(heroScripts));
  layout.actors.clear();  // the spawner makes the hero
  layout.scripts.push_back(spawnerUse());
  layout.regions = {RegionDef{kCheckpoint2Region, "Checkpoint 2", 400, 80, 32, 64}};
  layout.gameAttributes.insert(layout.gameAttributes.end(), attributes.begin(), attributes.end());
  return layout;
}

struct SpawnCase {
  Value avatar, weapon, checkpoint;
  int type;
  double x, y;
  bool repaired;  // a value outside the table was replaced by 1
};

TEST(HeroSpawner, CreatesTheHeroOfTheLookAndWeaponAtTheCheckpoint) {
  const SpawnCase cases[] = {
      {1, 1, 1, 1181, 40, 100, false},  {2, 1, 1, 1199, 40, 100, false},      {1, 3, 2, 1179, 300, 100, false},
      {2, 8, 3, 1211, 600, 100, false}, {1, 2.0, 4, 1195, 800, 90, false},    {3, 1, 1, 1181, 40, 100, true},
      {1, 0, 2, 1181, 300, 100, true},  {1, 9, 1, 1181, 40, 100, true},       {1, "2", 1, 1181, 40, 100, true},
      {1, 1, 5, 1181, 40, 100, true},   {Value(), 1, 0, 1181, 40, 100, true},
  };
  // Each choice is repaired by itself: weapon 0 at checkpoint 2 becomes weapon 1 but still spawns
  // at x 300. The number 2.0 passes as a weapon, while the text "2" counts as outside the table
  // and becomes 1.
  for (const SpawnCase& c : cases) {
    SCOPED_TRACE("avatar " + toText(c.avatar) + ", weapon " + toText(c.weapon) + ", checkpoint " +
                 toText(c.checkpoint));
    SceneHarness scene(
        spawnedHero({}, {{"PlayerAvatar", c.avatar}, {"WeaponArmed", c.weapon}, {"Checkpoint", c.checkpoint}}));
    // No step has run yet, so the spawner must have made the hero during the scene's start.
    ASSERT_TRUE(scene.hero());
    EXPECT_EQ(scene.hero()->getType()->id, c.type);
    EXPECT_DOUBLE_EQ(scene.hero()->getX(), c.x);
    EXPECT_DOUBLE_EQ(scene.hero()->getY(), c.y);
    EXPECT_EQ(scene.engine().log().contains("Hero spawner:"), c.repaired);
  }
}

TEST(HeroSpawner, RepairedChoicesReachTheGunOfTheNewHero) {
  SceneHarness scene(spawnedHero({scriptUse("Design_833_833_GunLogic", "GunLogic")}, {{"WeaponArmed", "3"}}));
  // The spawner writes the repaired weapon back, so other scripts find the number 1 and not the
  // text "3".
  EXPECT_EQ(scene.game("WeaponArmed"), Value(1));
  scene.step(31);
  scene.press("Fire");
  scene.step();
  EXPECT_EQ(scene.actorsOfType(kBullet).size(), 1u);
}

TEST(HeroSpawner, HeroWhoDiesComesBackAtTheLastCheckpointReached) {
  SceneHarness scene(spawnedHero({scriptUse("Design_682_682_HealthManagerHero", "HealthManager_Hero")}, {}));
  scene.hero()->setX(410);  // into the checkpoint 2 region
  scene.step(2);
  EXPECT_EQ(scene.game("Checkpoint"), Value(2));
  scene.hero()->shout("_customEvent_ElevatorKill");
  // 250 ms cover the death and the restart, so hero() now gives the new hero; x 300 is the spawn
  // point, not the 410 where the old one died.
  scene.step(25);
  ASSERT_EQ(scene.switches().size(), 1u);
  ASSERT_TRUE(scene.hero());
  EXPECT_DOUBLE_EQ(scene.hero()->getX(), 300);
  EXPECT_EQ(scene.game("LivesLost"), Value(1));
  EXPECT_EQ(scene.game("PlayerHealth"), Value(5)) << "the health starts full again";
}

TEST(HeroSpawner, OnlyTheHeroMovesTheCheckpoint) {
  SceneDesc layout = spawnedHero({}, {});
  // The enemy stands inside the region from the start, where a hero would set checkpoint 2.
  layout.actors.insert(layout.actors.end(), {placed(7, kEnemy, 410, 100)});
  SceneHarness scene(layout);
  scene.step(3);
  EXPECT_EQ(scene.game("Checkpoint"), Value(1));
}

TEST(GrenadePickup, TakenBoxAddsGrenadesAndStaysTakenAfterTheMissionRestarts) {
  SceneDesc layout = combatMission({scriptUse("Design_682_682_ThrowExplosive", "Throw Explosive")});
  layout.actors.insert(layout.actors.end(), {placed(50, kGrenadeBox, 100, 110), placed(51, kGrenadeBox, 600, 110)});
  SceneHarness scene(layout);
  scene.step(2);
  // A box is worth ten, as the stored 3 turning into 13 shows in the next test, so five were there
  // before.
  EXPECT_EQ(scene.game("Grenades"), Value(15));
  ASSERT_TRUE(scene.game("PickupList").isList());
  // The taken box is remembered by its actor id, which is the same after a restart; so box 50
  // stays away while 51 returns.
  EXPECT_EQ(scene.game("PickupList").list(), ValueVector{Value(50)});
  EXPECT_EQ(scene.played(), std::vector<int>{1156});
  EXPECT_EQ(scene.actorsOfType(kGrenadeBox).size(), 1u);
  EXPECT_EQ(scene.eventCount("UpdateGrenades"), 1) << "from the hero's grenade count";
  scene.step(10);
  EXPECT_EQ(scene.eventCount("UpdateGrenades"), 2) << "and from the box, 100 ms later";

  scene.hero()->setX(40);
  scene.engine().reloadCurrentScene({}, {});
  scene.step(2);
  ASSERT_EQ(scene.switches().size(), 1u);
  auto boxes = scene.actorsOfType(kGrenadeBox);
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0]->getID(), 51);
  EXPECT_EQ(scene.game("Grenades"), Value(15));
}

TEST(GrenadePickup, CountAddsToAStoredTextAsANumber) {
  SceneDesc layout = combatMission({});
  layout.actors.insert(layout.actors.end(), {placed(50, kGrenadeBox, 100, 110)});
  layout.gameAttributes.insert(layout.gameAttributes.end(), {{"Grenades", "3"}});
  SceneHarness scene(layout);
  scene.step(2);
  // Joined as text the result would be "310"; the sum needs the stored "3" read as a number.
  EXPECT_EQ(scene.game("Grenades"), Value(13));
}

SceneDesc throwerSpec(std::vector<std::pair<std::string, Value>> attributes, bool flares = false) {
  SceneDesc layout =
      combatMission({scriptUse("Design_682_682_ThrowExplosive", "Throw Explosive", {{"Use Flares ?", flares}})});
  layout.gameAttributes.insert(layout.gameAttributes.end(), attributes.begin(), attributes.end());
  return layout;
}

TEST(ThrowExplosive, EachPressThrowsOneGrenadeUntilNoneAreLeft) {
  SceneHarness scene(throwerSpec({{"Grenades", 3}}));
  scene.step();
  // The fourth tap finds none left: no actor, no sound, no event, and the count stops at 0 instead
  // of going negative.
  for (int i = 0; i < 4; ++i) scene.tap("Grenades");
  auto grenades = scene.actorsOfType(kGrenade);
  EXPECT_EQ(grenades.size(), 3u);
  EXPECT_EQ(scene.game("Grenades"), Value(0));
  EXPECT_EQ(scene.eventCount("UpdateGrenades"), 3);
  EXPECT_EQ(scene.played(), (std::vector<int>{1146, 1146, 1146}));
}

TEST(ThrowExplosive, GrenadeGoesTowardTheFacingSide) {
  // An unset or false value throws left; the text "true" counts as right.
  for (const Value& facing : {Value(), Value(false), Value("true")}) {
    SCOPED_TRACE("facing right: " + toText(facing));
    SceneHarness scene(throwerSpec({{"Grenades", 1}}));
    scene.hero()->setActorValue("Facing Right?", facing);
    const double x = scene.hero()->getX(true);
    scene.press("Grenades");
    scene.step();
    auto grenades = scene.actorsOfType(kGrenade);
    ASSERT_EQ(grenades.size(), 1u);
    const bool right = isTrue(facing);
    // The grenade has flown one step when it is read: at speed 20 that is 2 px, so 17 px from x
    // means a start at 15.
    EXPECT_NEAR(grenades[0]->getX() - grenades[0]->getXVelocity() * 0.1, x + (right ? 15 : -15), 1e-3);
    EXPECT_NEAR(grenades[0]->getXVelocity(), right ? 20 : -20, 1e-6);
  }
}

TEST(ThrowExplosive, PausedGameThrowsNothing) {
  SceneHarness scene(throwerSpec({{"Grenades", 3}, {"IsPaused", true}}));
  scene.tap("Grenades");
  EXPECT_TRUE(scene.actorsOfType(kGrenade).empty());
  EXPECT_EQ(scene.game("Grenades"), Value(3));
}

TEST(ThrowExplosive, FlaresCoolDownForASecondAndCountFlaresAddedDuringTheMission) {
  SceneHarness scene(throwerSpec({{"Flares", 2}, {"Grenades", 3}}, true));
  scene.tap("Grenades");
  EXPECT_EQ(scene.actorsOfType(kFlare).size(), 1u);
  EXPECT_EQ(scene.game("Flares"), Value(1));
  EXPECT_EQ(scene.played(), std::vector<int>{1275});
  scene.tap("Grenades");
  EXPECT_EQ(scene.actorsOfType(kFlare).size(), 1u) << "within the cool-down";
  // One flare is left after the first throw, so 6 is 1 + 5. Ending at 5 shows that the throw
  // counts down from the attribute's present value, not from one kept since the start.
  scene.setGame("Flares", 6);  // the mission hands out five more
  scene.step(100);
  scene.tap("Grenades");
  EXPECT_EQ(scene.actorsOfType(kFlare).size(), 2u);
  EXPECT_EQ(scene.game("Flares"), Value(5));
  EXPECT_EQ(scene.game("Grenades"), Value(3)) << "grenades are not used with flares";
}

TEST(Recon, HoldingReconTurnsTheViewOnUnlessPausedAndReleaseAlwaysEndsIt) {
  SceneDesc layout = combatMission({scriptUse("Design_785_785_Recon", "Recon")});
  SceneHarness scene(layout);
  scene.press("Recon");
  scene.step();
  EXPECT_EQ(scene.heroAttribute("Recon", "ReconMode"), Value(true));
  // The pause comes before the release: it may block turning the view on, but not off, or the view
  // would stay on through the pause.
  scene.setGame("IsPaused", true);
  scene.release("Recon");
  scene.step();
  EXPECT_EQ(scene.heroAttribute("Recon", "ReconMode"), Value(false));
  scene.press("Recon");
  scene.step();
  EXPECT_EQ(scene.heroAttribute("Recon", "ReconMode"), Value(false));
}

TEST(Recon, DeveloperKeysActOnlyWithDebug) {
  for (bool debug : {false, true}) {
    SCOPED_TRACE(debug ? "Debug on" : "Debug off");
    SceneDesc layout = combatMission({scriptUse("Design_785_785_Recon", "Recon"),
                                      scriptUse("Design_682_682_HealthManagerHero", "HealthManager_Hero")});
    layout.gameAttributes.insert(layout.gameAttributes.end(), {{"Debug", debug}, {"Flares", "7"}});
    SceneHarness scene(layout);
    scene.press("H");
    scene.press("S");  // any key pressed while S is held counts, so S goes down last
    scene.step();
    // With Debug the text "7" is read as a number and grows by 100 once; without it the value
    // stays untouched and is still text.
    EXPECT_EQ(scene.game("Flares"), debug ? Value(107) : Value("7"));
    EXPECT_EQ(scene.hero()->isBehaviorEnabled("HealthManager_Hero"), !debug);
  }
}

}  // namespace
}  // namespace dx::testing
