/*
 * Describes a mission for testing how enemies take damage and die, as a SceneDesc with its actor
 * types, collision pairs, sounds, game attributes and scene scripts. A test starts from mission(),
 * adjusts types with type and giveBehaviours, places actors with put, and fires bullets once the
 * harness runs the scene. Death Watch records the kill count and enemy list at the moment an event
 * arrives, which lets a test check the order in which things happened.
 */
#include "support/packs/enemy_pack.h"

#include <stdexcept>

namespace dx::testing::enemy {

namespace {

constexpr int kHeroGroup = 0, kWaterGroup = 2, kBlastGroup = 3, kPickupGroup = 6, kThrownGroup = 7;
constexpr int kEffectGroup = 9, kShotGroup = 20, kCrusherGroup = 32;

// "HUD Render": the scene's first second, as the HUD marks it.
class HudStandIn : public SceneScript {
 public:
  explicit HudStandIn(Engine& e) : SceneScript(e) {}
  // "Scene Start" is true for the first 1000 ms of scene time and false from then on, so a test of
  // what follows the start has to step past that second.
  void init() override {
    setAndNotify(_SceneStart, true);
    runLater(1000, [this] { setAndNotify(_SceneStart, false); });
  }
  DX_ATTR(bool, _SceneStart, "Scene Start", false);
};

class SoundSwitch : public SceneScript {
 public:
  explicit SoundSwitch(Engine& e) : SceneScript(e) {}
};

// Writes a line to the harness for each of five events its actor receives, together with the enemy
// counters as they stand then.
class DeathWatch : public ActorScript {
 public:
  DeathWatch(Engine& e, SceneHarness& h) : ActorScript(e), harness_(h) {
    for (const char* name : {"healthDepleted", "Damaged", "Shield", "Follow", "Static"})
      event(std::string("_customEvent_") + name, [this, name](const Args&) { note(name); });
  }

 private:
  void note(const std::string& name) {
    const Value list = getGameAttribute("EnemyList");
    // The values are read when the event arrives, not at the end of the step, so the entry shows
    // whether the kill was already counted. An "EnemyList" with three entries gives "listed=3";
    // one that is not a list gives "listed=0".
    harness_.recordEvent(name + " kills=" + toText(getGameAttribute("EnemyKill")) +
                         " listed=" + std::to_string(list.isList() ? list.list().size() : 0));
  }
  SceneHarness& harness_;
};

ActorType box(int id, double w, double h, int group, BodyDef::Kind kind, bool sensor,
              const std::vector<std::string>& looks = {"default"}) {
  ActorType t = boxType(id, "Type " + std::to_string(id), w, h, group, kind, sensor, looks);
  t.body.ignoreGravity = true;
  t.body.fixedRotation = true;
  // Each type made here starts with exactly one script, named after its id. giveBehaviours relies
  // on it being first.
  t.scripts = {scriptUse("ActorEvents_" + std::to_string(id))};
  return t;
}

// Enemies are dynamic, as walkers are, so that blasts and water reach them; heavy, so that a
// bullet does not push them about.
ActorType enemyBox(int id, double w, double h) {
  ActorType t = box(id, w, h, kArmourGroup, BodyDef::Kind::Dynamic, false, {"default", "Left", "Right"});
  t.body.mass = 1000;
  return t;
}

}  // namespace

SceneDesc mission() {
  SceneDesc desc;
  desc.id = kMissionId;
  desc.width = 960;
  desc.height = 320;
  ActorType hero = boxType(kHeroType, "Hero", 16, 30, kHeroGroup, BodyDef::Kind::Dynamic, false);
  hero.body.ignoreGravity = true;
  hero.body.fixedRotation = true;
  desc.types.push_back(hero);
  desc.heroTypes = {kHeroType};
  desc.actors = {placed(kHeroId, kHeroType, 100, 100)};
  // These types differ only in id, name and event script; the size, looks and group are the same
  // for all.
  for (int id : {1092, 725, 514, 516, 533, 539, 961, 963, 967, 537, 1070, 1072, 1094, kSpider, kDrone, kFollower})
    desc.types.push_back(enemyBox(id, 20, 28));
  ActorType beast = enemyBox(kBeast, 64, 48);
  ShapeDef shield, weakSpot;
  // The two shapes replace the single box and fill the 64 × 48 look without overlapping. The weak
  // spot spans x 20 to 44 and y 0 to 12, centred on top; the shield takes the full width from y 12
  // to 48. Each shape names its own group, so a hit can be told apart by the part it struck.
  shield.y = 12, shield.w = 64, shield.h = 36, shield.group = kArmourGroup;
  weakSpot.x = 20, weakSpot.w = 24, weakSpot.h = 12, weakSpot.group = kBleedingGroup;
  beast.shapes = {shield, weakSpot};
  desc.types.push_back(beast);
  ActorType bullet = box(kBullet, 6, 3, kShotGroup, BodyDef::Kind::Dynamic, false);
  bullet.body.bullet = true;
  // Added behind the bullet's event script, sparks before death; keep that order.
  bullet.scripts.push_back(scriptUse("Design_682_682_BulletSparks", "Bullet Sparks"));
  bullet.scripts.push_back(scriptUse("Design_682_682_BulletDeath", "Bullet Death"));
  desc.types.push_back(bullet);
  desc.types.push_back(box(kFlare, 4, 8, kThrownGroup, BodyDef::Kind::Dynamic, false));
  desc.types.push_back(box(kGrenade, 6, 6, kThrownGroup, BodyDef::Kind::Dynamic, false));
  desc.types.push_back(box(kExplosion, 100, 160, kBlastGroup, BodyDef::Kind::Kinematic, true));
  desc.types.push_back(box(kWater, 64, 32, kWaterGroup, BodyDef::Kind::Static, true));
  desc.types.push_back(box(kSpark, 3, 3, kEffectGroup, BodyDef::Kind::Dynamic, true, {"default", "1", "2"}));
  desc.types.push_back(box(kBlood, 2, 2, kEffectGroup, BodyDef::Kind::Dynamic, true));
  desc.types.push_back(box(kDroplet, 2, 2, kEffectGroup, BodyDef::Kind::Dynamic, true));
  std::vector<std::string> fragments;
  // Gives "Boss 1" to "Boss 10". The first becomes the default look, as debris has none called
  // "default".
  for (int i = 1; i <= 10; ++i) fragments.push_back("Boss " + std::to_string(i));
  desc.types.push_back(box(kDebris, 10, 10, kEffectGroup, BodyDef::Kind::Dynamic, true, fragments));
  desc.types.push_back(box(kCorpse, 30, 10, kEffectGroup, BodyDef::Kind::None, false,
                           {"ZF1_R", "ZF1_L", "ZF2_R", "ZF2_L", "ZM1_R", "ZM1_L"}));
  for (int id : {555, 527, kAmmoDrop})
    desc.types.push_back(box(id, 10, 10, kPickupGroup, BodyDef::Kind::Kinematic, true));
  desc.types.push_back(box(kSpawner, 16, 16, 5, BodyDef::Kind::None, false));
  // Replaces the event script box() gave the spawner. back() is the spawner only while this line
  // directly follows its push_back.
  desc.types.back().scripts = {scriptUse("Design_682_682_EnemySpawn", "Enemy Spawn")};
  for (int id : {kDropSound, kBurstSound, kPickupSound, kSpawnSound, 1147, 912})
    desc.sounds.push_back(Sound{id, "Sound " + std::to_string(id), "", 100});
  // Two enemy groups with five others make ten pairs. The hero's group is paired with pickups
  // only, so he and the enemies do not collide, and the effect group is in no pair at all. The
  // crusher group is paired although no type above belongs to it.
  for (int enemyGroup : {kArmourGroup, kBleedingGroup})
    for (int other : {kShotGroup, kThrownGroup, kWaterGroup, kBlastGroup, kCrusherGroup})
      desc.collidingGroups.push_back({enemyGroup, other});
  desc.collidingGroups.push_back({kHeroGroup, kPickupGroup});
  desc.collidingGroups.push_back({kTerrainGroup, kShotGroup});
  // The lists start as empty lists, not unset values, so scripts can add to them from the first
  // step.
  desc.gameAttributes = {{"EnemyKill", 0},           {"EnemyCount", 0},        {"EnemyList", makeList()},
                         {"PickupList", makeList()}, {"DifficultyEasy", true}, {"HitX", false},
                         {"IsPaused", false},        {"IsMobile", false},      {"Debug", false},
                         {"Ammunition", 20},         {"PlaySFX", true},        {"EnemyHealth", 0}};
  desc.scripts = {scriptUse("TestHudStandIn", "HUD Render"), scriptUse("TestSoundSwitch", "PlaySFX")};
  desc.controls = {{"0", 48}, {"5", 53}, {"P", 80}, {"ESC", 27}};
  desc.prepare.push_back([](SceneHarness& h) {
    h.registry.add<HudStandIn>("TestHudStandIn");
    h.registry.add<SoundSwitch>("TestSoundSwitch");
    h.registry.addFactory("TestDeathWatch", [&h](Engine& e) { return std::make_shared<DeathWatch>(e, h); });
  });
  return desc;
}

// The reference points into desc.types, so use it before adding another type, which may move the
// vector's contents.
ActorType& type(SceneDesc& desc, int id) {
  for (ActorType& t : desc.types)
    if (t.id == id) return t;
  throw std::invalid_argument("the enemy mission has no actor type " + std::to_string(id));
}

void giveBehaviours(SceneDesc& desc, int typeId, std::vector<ScriptUse> behaviours) {
  ActorType& t = type(desc, typeId);
  // Everything behind the first script is dropped, so a second call replaces the behaviours of the
  // first, and on the bullet type sparks and death go too. The type must already have a script: on
  // an empty list resize would add a blank one.
  t.scripts.resize(1);  // the event script stays first
  t.scripts.insert(t.scripts.end(), behaviours.begin(), behaviours.end());
}

void put(SceneDesc& desc, int placedId, int typeId, double x, double y) {
  desc.actors.push_back(placed(placedId, typeId, x, y));
}

ScriptUse healthUse(double initialHealth, double damageGiven) {
  return scriptUse("Design_800_800_HealthManagerEnemy", "HealthManager_Enemy",
                   {{"Initial Health", initialHealth}, {"Damage Given", damageGiven}});
}

// Works only in a scene built from mission(), whose prepare step registers the class.
ScriptUse deathWatchUse() { return scriptUse("TestDeathWatch", "Death Watch"); }

// Needs a running scene, since the bullet is created in the engine at once and not placed in the
// description. It is in the front layer and moves only when the test steps the scene.
ActorRef fire(SceneHarness& scene, double x, double y, double vx, double vy) {
  Engine& e = scene.engine();
  ActorRef bullet = e.createRecycledActor(e.actorType(kBullet), x, y, FRONT);
  bullet->setXVelocity(vx);
  bullet->setYVelocity(vy);
  return bullet;
}

}  // namespace dx::testing::enemy
