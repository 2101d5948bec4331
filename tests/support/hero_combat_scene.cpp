#include "support/hero_combat_scene.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/actor.h"
#include "scripts/hero/register_hero_combat.h"

namespace dx::testing {

namespace {

using namespace combat;

constexpr int kHeroGroup = 0, kWaterGroup = 2, kBlastGroup = 3, kEnemyGroup = 4, kPickupGroup = 6;
constexpr int kEnemyShotGroup = 18, kKitGroup = 24, kSawGroup = 25;

std::map<std::string, int>& hudEvents() {
  static std::map<std::string, int> counts;
  return counts;
}

// "HUD Render": marks the first second of the scene and counts the hero's scene events.
class HudDouble : public SceneScript {
 public:
  explicit HudDouble(Engine& e) : SceneScript(e) {
    for (const char* name : {"UpdateLoad", "UpdatePlayer", "UpdateGrenades", "UseFlares"})
      event(std::string("_customEvent_") + name, [name](const Args&) { ++hudEvents()[name]; });
  }
  void init() override {
    setAndNotify(_SceneStart, true);
    runLater(1000, [this] { setAndNotify(_SceneStart, false); });
  }
  DX_ATTR(bool, _SceneStart, "SceneStart", false);
};

class SoundSwitch : public SceneScript {
 public:
  explicit SoundSwitch(Engine& e) : SceneScript(e) {}
};

Animation animation(const std::string& name, double w, double h) {
  Animation a;
  a.name = name;
  a.width = w;
  a.height = h;
  return a;
}

ActorType type(int id, double w, double h, int group, BodyDef::Kind kind, bool sensor,
               std::vector<std::string> animations = {"default"}) {
  ActorType t;
  t.id = id;
  t.name = "Type " + std::to_string(id);
  for (const auto& n : animations) t.animations.push_back(animation(n, w, h));
  t.defaultAnimation = animations.front();
  t.body.kind = kind;
  t.body.ignoreGravity = kind != BodyDef::Kind::Dynamic || id == kBullet;
  t.body.fixedRotation = true;
  ShapeDef s;
  s.w = w;
  s.h = h;
  s.sensor = sensor;
  t.shapes = {s};
  t.group = group;
  return t;
}

const std::map<std::string, int>& keyCodes() {
  static const std::map<std::string, int> codes = {
      {"Fire", 88}, {"Reload", 82}, {"Grenades", 67}, {"Recon", 66}, {"Jump", 90}, {"Right", 39},
      {"Left", 37}, {"Duck", 40},   {"G", 71},       {"S", 83},     {"H", 72}};
  return codes;
}

void keyEvent(Engine& engine, const std::string& control, bool down) {
  auto it = keyCodes().find(control);
  if (it == keyCodes().end()) throw std::invalid_argument("the combat scene binds no key to " + control);
  DeviceEvent e;
  e.type = down ? DeviceEvent::Type::KeyDown : DeviceEvent::Type::KeyUp;
  e.keyCode = it->second;
  engine.queueDeviceEvent(e);
}

}  // namespace

CombatSceneSpec combatSpec(std::vector<ScriptUse> heroScripts) {
  CombatSceneSpec spec;
  spec.heroScripts = std::move(heroScripts);
  return spec;
}

ScriptUse combatUse(const std::string& cls, const std::string& name, std::vector<std::pair<std::string, Value>> values) {
  return ScriptUse{cls, name, true, std::move(values)};
}

PlacedActor placed(int id, int typeId, double x, double y) {
  PlacedActor a;
  a.id = id;
  a.typeId = typeId;
  a.x = x;
  a.y = y;
  return a;
}

HeroCombatScene::HeroCombatScene(CombatSceneSpec spec) {
  hudEvents().clear();
  registerHeroCombatScripts(registry_);
  registry_.add<HudDouble>("TestHudDouble");
  registry_.add<SoundSwitch>("TestSoundSwitch");

  Backend backend;
  backend.audio = &audio_;
  EngineConfig config;
  config.saveDir = std::filesystem::temp_directory_path() / "durvantex-combat-tests";
  engine_ = std::make_unique<Engine>(registry_, backend, config);

  GameData game;
  for (int other : {1, kWaterGroup, kBlastGroup, kEnemyGroup, kPickupGroup, kEnemyShotGroup, kKitGroup, kSawGroup})
    game.collidingGroups.push_back({kHeroGroup, other});
  game.attributeDefaults = {{"Ammunition", 20}, {"WeaponArmed", 1}, {"PlayerAvatar", 1}, {"Checkpoint", 1},
                            {"Grenades", 5},    {"Flares", 0},      {"LivesLost", 0},    {"PickupList", makeList()},
                            {"EnemyList", makeList()}, {"DifficultyEasy", false}, {"VestX", false},
                            {"IsPaused", false}, {"Debug", false}};
  for (const auto& kv : spec.gameAttributes) game.attributeDefaults.push_back(kv);

  Resources resources;
  const std::vector<std::string> heroLooks = {"Idle Right", "Idle Left", "Death"};
  for (int id : {1181, 1195, 1179, 1185, 1187, 1189, 1191, 1193, 1199, 1197, 1201, 1203, 1205, 1207, 1209, 1211}) {
    ActorType hero = type(id, 16, 30, kHeroGroup, BodyDef::Kind::Dynamic, false, heroLooks);
    hero.body.mass = 1;
    hero.scripts = spec.heroScripts;
    resources.types[id] = hero;
  }
  resources.types[kBullet] = type(kBullet, 6, 3, 20, BodyDef::Kind::Dynamic, true,
                                  {"right", "left", "right1", "left1", "right2", "left2", "right3", "left3"});
  resources.types[kGrenade] = type(kGrenade, 6, 6, 8, BodyDef::Kind::Dynamic, true);
  resources.types[kFlare] = type(kFlare, 4, 8, 7, BodyDef::Kind::Dynamic, true);
  resources.types[kExplosion] = type(kExplosion, 48, 48, kBlastGroup, BodyDef::Kind::Kinematic, true);
  resources.types[kBlood] = type(kBlood, 2, 2, 9, BodyDef::Kind::Dynamic, true);
  resources.types[kWater] = type(kWater, 64, 32, kWaterGroup, BodyDef::Kind::Static, true);
  resources.types[kHealthKit] = type(kHealthKit, 12, 10, kKitGroup, BodyDef::Kind::Static, true);
  resources.types[kSaw] = type(kSaw, 20, 20, kSawGroup, BodyDef::Kind::Static, true);
  resources.types[kEnemy] = type(kEnemy, 20, 28, kEnemyGroup, BodyDef::Kind::Kinematic, true);
  resources.types[kEnemyShot] = type(kEnemyShot, 6, 6, kEnemyShotGroup, BodyDef::Kind::Kinematic, true);
  ActorType box = type(kGrenadeBox, 14, 10, kPickupGroup, BodyDef::Kind::Static, true);
  box.scripts = {combatUse("Design_694_694_GrenadePickup", "Grenade Pickup")};
  resources.types[kGrenadeBox] = box;
  for (int id : {714, 1225, 439, 713, 715, 645, 716, 1154, 1146, 1275, 1156, 1144, 1178, 1226, 1145, 1155})
    resources.sounds[id] = Sound{id, "Sound " + std::to_string(id), "", 100};

  SceneData scene;
  scene.id = kSceneId;
  scene.name = spec.sceneName;
  scene.width = 960;
  scene.height = 320;
  scene.gravityY = spec.gravityY;
  if (spec.floor) {
    TileLayer floor;
    floor.name = "0";
    for (int col = 0; col < 60; ++col) floor.tiles.push_back(Tile{col, 18, true});
    scene.tileLayers.push_back(floor);
  }
  if (spec.placeHero) scene.actors.push_back(placed(kHeroId, kHero, spec.heroX, spec.heroY));
  for (const auto& a : spec.actors) scene.actors.push_back(a);
  scene.regions = spec.regions;
  if (spec.hud) scene.scripts.push_back(combatUse("TestHudDouble", "HUD Render"));
  if (spec.playSfx) scene.scripts.push_back(combatUse("TestSoundSwitch", "PlaySFX"));
  for (const auto& s : spec.sceneScripts) scene.scripts.push_back(s);

  engine_->setContent(std::move(game), std::move(resources));
  engine_->setSceneTable({{kSceneId, spec.sceneName}, {126, "PreMain"}});
  engine_->addSceneData(std::move(scene));
  SceneData preMain;
  preMain.id = 126;
  preMain.name = "PreMain";
  engine_->addSceneData(std::move(preMain));
  for (const auto& [control, code] : keyCodes()) engine_->input().define(control, makeList({code}));
  engine_->input().enable();
  std::string error;
  if (!engine_->start(kSceneId, {}, &error)) throw std::runtime_error("the combat scene did not start: " + error);
}

HeroCombatScene::~HeroCombatScene() = default;

ActorRef HeroCombatScene::hero() const {
  ActorRef found;
  for (const auto& a : engine_->liveActors())
    if (a->getType() && a->getType()->group == kHeroGroup) found = a->ref();
  return found;
}

Script& HeroCombatScene::heroBehaviour(const std::string& name) const {
  Script* s = hero()->behavior(name);
  if (!s) throw std::invalid_argument("the hero has no behaviour " + name);
  return *s;
}

Value HeroCombatScene::attribute(const std::string& behaviour, const std::string& name) const {
  return hero()->getValue(behaviour, name);
}

void HeroCombatScene::press(const std::string& control) { keyEvent(*engine_, control, true); }
void HeroCombatScene::release(const std::string& control) { keyEvent(*engine_, control, false); }
void HeroCombatScene::tap(const std::string& control) {
  press(control);
  step();
  release(control);
  step();
}

std::vector<ActorRef> HeroCombatScene::actorsOfType(int typeId) const {
  std::vector<ActorRef> out;
  for (const auto& a : engine_->liveActors())
    if (a->getType() && a->getType()->id == typeId) out.push_back(a->ref());
  return out;
}

std::vector<int> HeroCombatScene::sounds() const {
  std::vector<int> ids;
  for (const auto& c : audio_.calls())
    if (c.op == "play") ids.push_back(c.sound);
  return ids;
}

int HeroCombatScene::eventCount(const std::string& name) const {
  auto it = hudEvents().find(name);
  return it == hudEvents().end() ? 0 : it->second;
}

void HeroCombatScene::clearEvents() { hudEvents().clear(); }

}  // namespace dx::testing
