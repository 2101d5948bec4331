#include "support/packs/hero_pack.h"

#include <map>

namespace dx::testing {

namespace {

constexpr int kTile = 16;
constexpr int kHeroGroup = 0, kWaterGroup = 2, kBlastGroup = 3, kEnemyGroup = 4, kPickupGroup = 6;
constexpr int kEnemyShotGroup = 18, kKitGroup = 24, kSawGroup = 25;

// The game's default key for each control a mission may bind.
int gameKey(const std::string& control) {
  // The table is built once, on the first call. A control that is not listed makes at() throw
  // std::out_of_range, so a new control needs its key here before a mission can bind it.
  static const std::map<std::string, int> codes = {
      {"Right", 39},    {"Left", 37},  {"Climb", 38}, {"Duck", 40}, {"Jump", 90}, {"Fire", 88}, {"Reload", 82},
      {"Grenades", 67}, {"Recon", 66}, {"SHIFT", 16}, {"ESC", 27},  {"G", 71},    {"S", 83},    {"H", 72}};
  return codes.at(control);
}

std::vector<std::pair<std::string, int>> controls(std::initializer_list<const char*> names) {
  std::vector<std::pair<std::string, int>> out;
  for (const char* name : names) out.emplace_back(name, gameKey(name));
  return out;
}

// Writes "RELOAD" as the gun does; "_customEvent_RELOAD" starts or ends a reload.
class GunDouble : public ActorScript {
 public:
  explicit GunDouble(Engine& e) : ActorScript(e) {
    // The first argument decides the value: a true one marks a reload as running, a false one ends
    // it. An event without arguments also writes false, because the empty check stops a[0] from
    // being read.
    event("_customEvent_RELOAD", [this](const Args& a) { actor->setActorValue("RELOAD", !a.empty() && isTrue(a[0])); });
  }
  // Publishes false at the start, so the value exists before the first reload event arrives.
  void init() override { actor->setActorValue("RELOAD", false); }
};

// "HUD Render": marks the first second of the scene; the harness hears the hero's events.
class HudDouble : public SceneScript {
 public:
  explicit HudDouble(Engine& e) : SceneScript(e) {}
  void init() override {
    // Other scripts find SceneStart true from init() on, and the delayed call turns it off after
    // 1000 ms. Both changes go through setAndNotify() rather than a plain assignment.
    setAndNotify(_SceneStart, true);
    runLater(1000, [this] { setAndNotify(_SceneStart, false); });
  }
  DX_ATTR(bool, _SceneStart, "SceneStart", false);
};

// Has no code of its own. combatMission() attaches it under the name "PlaySFX", and its presence
// in the scene is all it provides.
class SoundSwitch : public SceneScript {
 public:
  explicit SoundSwitch(Engine& e) : SceneScript(e) {}
};

ActorType sensorType(int id, const std::string& name, double w, double h, int group, BodyDef::Kind kind) {
  ActorType t = boxType(id, name, w, h, group, kind, true);
  // The dust puff is a dynamic body in a mission with gravity 60, so without this it would drop as
  // soon as it is created.
  t.body.ignoreGravity = true;
  return t;
}

// Shared recipe for the things in the combat mission, named after their id, such as "Type 435".
// For gravity, kGrenade is dynamic and not the bullet, so the flag is false and it can fall, while
// the static kSaw and the dynamic kBullet both get true. combatMission() sets gravity to 0, so the
// difference shows only when a test raises it.
ActorType combatType(int id, double w, double h, int group, BodyDef::Kind kind,
                     const std::vector<std::string>& looks = {"default"}) {
  ActorType t = boxType(id, "Type " + std::to_string(id), w, h, group, kind, true, looks);
  // Bullets fly straight; everything else that moves falls when the scene has gravity.
  t.body.ignoreGravity = kind != BodyDef::Kind::Dynamic || id == kBullet;
  t.body.fixedRotation = true;
  return t;
}

// The scene both missions play in, the hero placed in it; the hero's engine draws its
// random numbers from the game's usual seed.
SceneDesc missionScene(std::vector<ScriptUse> heroScripts, double gravityY, bool floor) {
  SceneDesc desc;
  desc.id = kMissionSceneId;
  desc.width = 960;
  desc.height = 320;
  desc.gravityY = gravityY;
  // The floor row is 288 / 16 = 18, and columns 0 to 59 make 60 tiles of 16, which is the full
  // width of 960. kFloorTop must stay a multiple of kTile, or the cast rounds the row down and the
  // hero's start height no longer matches the floor.
  if (floor) desc.terrain = floorTiles(static_cast<int>(kFloorTop) / kTile, 0, 59);
  desc.types.push_back(heroType(kHeroType, std::move(heroScripts)));
  desc.heroTypes = {kHeroType};
  // The seed belongs to the harness, which does not exist yet while the description is built, so
  // it is set from a hook. The missions append their own hooks after this one.
  desc.prepare.push_back([](SceneHarness& h) { h.seed = 1; });
  return desc;
}

}  // namespace

// Twelve moves with two sides each give 24 looks, from "Idle Right" to "Death Left", and three
// looks without a side bring the total to 27. The behaviours below refer to these exact strings.
ActorType heroType(int id, std::vector<ScriptUse> scripts) {
  std::vector<std::string> looks;
  for (const char* move :
       {"Idle", "Walk", "Run", "Slip", "Full Run", "Duck", "Fire", "Reload", "Jump", "Fall", "Pound", "Death"})
    for (const char* side : {"Right", "Left"}) looks.push_back(std::string(move) + " " + side);
  looks.insert(looks.end(), {"Death", "Climb", "Climb Idle"});
  ActorType t = boxType(id, "Hero", kHeroWidth, kHeroHeight, kHeroGroup, BodyDef::Kind::Dynamic, false, looks);
  // Only the look named exactly "Death" is changed. "Death Right" and "Death Left" keep the
  // looping that boxType() gave them.
  for (Animation& a : t.animations)
    if (a.name == "Death") a.looping = false;  // the death look holds its last frame
  t.body.fixedRotation = true;
  t.body.mass = 1;
  t.scripts = std::move(scripts);
  return t;
}

SceneDesc heroMission(std::vector<ScriptUse> heroScripts, bool floor) {
  SceneDesc desc = missionScene(std::move(heroScripts), floor ? 60 : 0, floor);
  // The hero's top is at 288 - 30 = 258, which puts his feet on the floor's top edge. Without the
  // floor he starts at the same height, and gravity 0 keeps him there.
  desc.actors = {placed(kHeroId, kHeroType, 100, kFloorTop - kHeroHeight)};
  desc.types.push_back(sensorType(kLadderType, "Ladder", 16, 64, 31, BodyDef::Kind::Static));
  desc.types.push_back(sensorType(kDustType, "Dust Puff", 4, 4, 9, BodyDef::Kind::Dynamic));
  desc.sounds = {Sound{kJumpSound, "Jump", "", 200}};
  // Pairs the hero's group 0 with group 1 and with the ladder's group 31. The dust puff's group 9
  // is in neither pair.
  desc.collidingGroups = {{0, 1}, {0, 31}};
  desc.controls = controls({"Right", "Left", "Climb", "Duck", "Jump", "Fire", "SHIFT", "ESC", "Recon"});
  // Makes "TestGunDouble" known to the harness, which gunDoubleUse() and movementScripts() rely
  // on. combatMission() registers no such class, so a test that wants the gun double there has to
  // add it.
  desc.prepare.push_back([](SceneHarness& h) { h.registry.add<GunDouble>("TestGunDouble"); });
  return desc;
}

SceneDesc combatMission(std::vector<ScriptUse> heroScripts) {
  // The scripts are copied here, not moved, because the loop below gives the same list to fifteen
  // more hero types.
  SceneDesc desc = missionScene(heroScripts, 0, false);
  desc.actors = {placed(kHeroId, kHeroType, 100, 100)};
  // One hero type per avatar and weapon, as the spawner picks them.
  for (int id : {1195, 1179, 1185, 1187, 1189, 1191, 1193, 1199, 1197, 1201, 1203, 1205, 1207, 1209, 1211}) {
    desc.types.push_back(heroType(id, heroScripts));
    desc.heroTypes.push_back(id);
  }
  desc.types.push_back(combatType(kBullet, 6, 3, 20, BodyDef::Kind::Dynamic,
                                  {"right", "left", "right1", "left1", "right2", "left2", "right3", "left3"}));
  desc.types.push_back(combatType(kGrenade, 6, 6, 8, BodyDef::Kind::Dynamic));
  desc.types.push_back(combatType(kFlare, 4, 8, 7, BodyDef::Kind::Dynamic));
  desc.types.push_back(combatType(kExplosion, 48, 48, kBlastGroup, BodyDef::Kind::Kinematic));
  desc.types.push_back(combatType(kBlood, 2, 2, 9, BodyDef::Kind::Dynamic));
  desc.types.push_back(combatType(kWater, 64, 32, kWaterGroup, BodyDef::Kind::Static));
  desc.types.push_back(combatType(kHealthKit, 12, 10, kKitGroup, BodyDef::Kind::Static));
  desc.types.push_back(combatType(kSaw, 20, 20, kSawGroup, BodyDef::Kind::Static));
  desc.types.push_back(combatType(kEnemy, 20, 28, kEnemyGroup, BodyDef::Kind::Kinematic));
  desc.types.push_back(combatType(kEnemyShot, 6, 6, kEnemyShotGroup, BodyDef::Kind::Kinematic));
  ActorType box = combatType(kGrenadeBox, 14, 10, kPickupGroup, BodyDef::Kind::Static);
  box.scripts = {scriptUse("Design_694_694_GrenadePickup", "Grenade Pickup")};
  desc.types.push_back(box);
  for (int id : {714, 1225, 439, 713, 715, 645, 716, 1154, 1146, 1275, 1156, 1144, 1178, 1226, 1145, 1155})
    desc.sounds.push_back(Sound{id, "Sound " + std::to_string(id), "", 100});
  // Each pair here has the hero on one side. Pairs between other groups, such as the bullet's 20
  // against the enemy's 4, are not in this list.
  for (int other : {1, kWaterGroup, kBlastGroup, kEnemyGroup, kPickupGroup, kEnemyShotGroup, kKitGroup, kSawGroup})
    desc.collidingGroups.push_back({kHeroGroup, other});
  // This replaces the whole attribute list, so anything a test or makeTouchBuild() adds must come
  // after the mission is made.
  desc.gameAttributes = {{"Ammunition", 20},        {"WeaponArmed", 1},
                         {"PlayerAvatar", 1},       {"Checkpoint", 1},
                         {"Grenades", 5},           {"Flares", 0},
                         {"LivesLost", 0},          {"PickupList", makeList()},
                         {"EnemyList", makeList()}, {"DifficultyEasy", false},
                         {"VestX", false},          {"IsPaused", false},
                         {"Debug", false}};
  // The first name of each must match the one registered in the hook below; the second is the name
  // the behaviour carries in the scene.
  desc.scripts = {scriptUse("TestHudDouble", "HUD Render"), scriptUse("TestSoundSwitch", "PlaySFX")};
  SceneData preMain;
  preMain.id = kPreMainSceneId;
  preMain.name = "PreMain";
  desc.otherScenes = {preMain};
  desc.controls = controls({"Fire", "Reload", "Grenades", "Recon", "Jump", "Right", "Left", "Duck", "G", "S", "H"});
  desc.prepare.push_back([](SceneHarness& h) {
    h.registry.add<HudDouble>("TestHudDouble");
    h.registry.add<SoundSwitch>("TestSoundSwitch");
  });
  return desc;
}

// The reference points into desc.actors, so adding actors to the description afterwards can leave
// it dangling. Change the placement first, or call this again.
PlacedActor& heroPlacement(SceneDesc& desc) {
  for (PlacedActor& a : desc.actors)
    if (a.id == kHeroId) return a;
  throw std::invalid_argument("the mission places no hero");
}

ScriptUse animationManagerUse() {
  return scriptUse("Design_495_495_AnimationManager", "Animation Manager",
                   {{"Default Right Animation", "Idle Right"}, {"Default Left Animation", "Idle Left"}});
}
ScriptUse onGroundUse() { return scriptUse("Design_500_500_OnGround", "On Ground"); }
ScriptUse walkingUse() {
  return scriptUse("Design_504_504_Walking", "Walking",
                   {{"Walk Right Animation", "Walk Right"},
                    {"Walk Left Animation", "Walk Left"},
                    {"Idle Right Animation", "Idle Right"},
                    {"Idle Left Animation", "Idle Left"},
                    {"Duck Right Animation", "Duck Right"},
                    {"Duck Left Animation", "Duck Left"},
                    {"Fire Right Animation", "Fire Right"},
                    {"Fire Left Animation", "Fire Left"},
                    {"Reload Animation", "Reload Right"},
                    {"Death Animation", "Death"}});
}
ScriptUse jumpingUse() {
  return scriptUse(
      "Design_498_498_Jumping", "Jumping",
      {{"Jump Right Animation", "Jump Right"}, {"Jump Left Animation", "Jump Left"}, {"Jump Sound", kJumpSound}});
}
// The first six attribute names end in a small "animation", unlike those in walkingUse(), so
// entries cannot simply be copied from one list to the other.
ScriptUse walkingMobileUse() {
  return scriptUse("Design_682_682_WalkingMobile", "Walking_Mobile",
                   {{"Walk Right animation", "Walk Right"},
                    {"Walk Left animation", "Walk Left"},
                    {"Idle Right animation", "Idle Right"},
                    {"Idle Left animation", "Idle Left"},
                    {"Duck Right animation", "Duck Right"},
                    {"Duck Left animation", "Duck Left"},
                    {"Fire Right Animation", "Fire Right"},
                    {"Fire Left Animation", "Fire Left"},
                    {"Reload Animation", "Reload Right"},
                    {"Death Animation", "Death"}});
}
ScriptUse jumpingMobileUse() {
  return scriptUse(
      "Design_682_682_JumpingMobile", "Jumping_Mobile",
      {{"Jump Right Animation", "Jump Right"}, {"Jump Left Animation", "Jump Left"}, {"Jump Sound", kJumpSound}});
}
void makeTouchBuild(SceneDesc& desc) {
  desc.gameAttributes.push_back({"IsMobile", true});
  desc.gameAttributes.push_back({"Joystick", true});
  desc.gameAttributes.push_back({"Left", false});
  desc.gameAttributes.push_back({"CreatedJoystick", false});
}
ScriptUse fallingUse() {
  return scriptUse("Design_502_502_Falling", "Falling",
                   {{"Fall Right Animation", "Fall Right"}, {"Fall Left Animation", "Fall Left"}});
}
ScriptUse slowdownUse() { return scriptUse("Design_499_499_Slowdown", "Slowdown"); }
// The three key attributes hold control names, not key codes. "SHIFT" becomes key 16 through
// controls() in heroMission(), while combatMission() does not bind it.
ScriptUse runningUse() {
  return scriptUse("Design_497_497_Running", "Running",
                   {{"Run Key", "SHIFT"},
                    {"Right Key", "Right"},
                    {"Left Key", "Left"},
                    {"Run Right Animation", "Run Right"},
                    {"Run Left Animation", "Run Left"},
                    {"Slip Right Animation", "Slip Right"},
                    {"Slip Left Animation", "Slip Left"},
                    {"Full Run Right Animation", "Full Run Right"},
                    {"Full Run Left Animation", "Full Run Left"}});
}
ScriptUse duckingUse() {
  return scriptUse(
      "Design_503_503_Ducking", "Ducking",
      {{"Duck Key", "Duck"}, {"Duck Right Animation", "Duck Right"}, {"Duck Left Animation", "Duck Left"}});
}
ScriptUse groundPoundUse() {
  return scriptUse("Design_507_507_GroundPound", "Ground Pound",
                   {{"Ground Pound Key", "Jump"},
                    {"Down Key", "Duck"},
                    {"Force", 30},
                    {"Pound Right Animation", "Pound Right"},
                    {"Pound Left Animation", "Pound Left"}});
}
ScriptUse smoothCameraUse() { return scriptUse("Design_508_508_SmoothCamera", "Smooth Camera"); }
ScriptUse positionPublisherUse() { return scriptUse("Design_509_509_UpdatePlayerPosition", "Update Player Position"); }
ScriptUse tracerUse() { return scriptUse("Design_218_218_CreateTracer", "Create Tracer"); }
ScriptUse ladderUse() { return scriptUse("Design_549_549_ClimbLadder", "Climb Ladder"); }
ScriptUse gunDoubleUse() { return scriptUse("TestGunDouble", "GunLogic"); }

// The gun double is part of the list, so these scripts need the registration made in
// heroMission(). The ladder and the touch versions are left out, and a test adds them itself.
std::vector<ScriptUse> movementScripts() {
  return {animationManagerUse(), onGroundUse(),          walkingUse(), runningUse(),     slowdownUse(),
          jumpingUse(),          fallingUse(),           duckingUse(), groundPoundUse(), gunDoubleUse(),
          smoothCameraUse(),     positionPublisherUse(), tracerUse()};
}

}  // namespace dx::testing
