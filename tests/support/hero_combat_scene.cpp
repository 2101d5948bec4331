#include "support/hero_combat_scene.h"

#include <map>
#include <string>

#include "platform/script/actor.h"
#include "scripts/register_scripts.h"

namespace dx::testing {

namespace {

using namespace combat;

constexpr int kHeroGroup = 0, kWaterGroup = 2, kBlastGroup = 3, kEnemyGroup = 4, kPickupGroup = 6;
constexpr int kEnemyShotGroup = 18, kKitGroup = 24, kSawGroup = 25;

// A function-local static lets the script add to the counts without holding a pointer to the
// HeroCombatScene that reads them. It outlives every scene, which is why the constructor empties
// it.
std::map<std::string, int>& hudEvents() {
  static std::map<std::string, int> counts;
  return counts;
}

// "HUD Render": marks the first second of the scene and counts the hero's scene events.
class HudDouble : public SceneScript {
 public:
  // The handler is registered under the prefixed name but counts under the bare one:
  // "_customEvent_UpdateLoad" raises the entry "UpdateLoad". Capturing the pointer by value is
  // fine because it points to a string literal.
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

// Does nothing itself. What the layout's playSfx flag controls is whether a script named "PlaySFX"
// is present in the scene.
class SoundSwitch : public SceneScript {
 public:
  explicit SoundSwitch(Engine& e) : SceneScript(e) {}
};

// For example, the Dynamic kGrenade keeps its gravity, while the Kinematic kExplosion and the
// Dynamic kBullet both ignore it.
ActorType type(int id, double w, double h, int group, BodyDef::Kind kind, bool sensor,
               const std::vector<std::string>& looks = {"default"}) {
  ActorType t = boxType(id, "Type " + std::to_string(id), w, h, group, kind, sensor, looks);
  // Bullets fly straight; everything else that moves falls when the scene has gravity.
  t.body.ignoreGravity = kind != BodyDef::Kind::Dynamic || id == kBullet;
  t.body.fixedRotation = true;
  return t;
}

// One shared object both binds the controls and sends them, so the two sides agree on the keys. A
// control that a test wants to press belongs in this list.
const ControlKeys& keys() {
  static const ControlKeys bound("combat scene", {"Fire", "Reload", "Grenades", "Recon", "Jump", "Right", "Left",
                                                  "Duck", "G", "S", "H"});
  return bound;
}

}  // namespace

CombatSceneSpec combatSpec(std::vector<ScriptUse> heroScripts) {
  CombatSceneSpec layout;
  layout.heroScripts = std::move(heroScripts);
  return layout;
}

ScriptUse combatUse(const std::string& cls, const std::string& name, std::vector<std::pair<std::string, Value>> values) {
  return scriptUse(cls, name, std::move(values));
}

HeroCombatScene::HeroCombatScene(CombatSceneSpec layout) {
  // Must come before the scene starts, or counts left by an earlier test in the same process would
  // be added to this one's.
  hudEvents().clear();
  registerHeroScripts(registry_);
  registry_.add<HudDouble>("TestHudDouble");
  registry_.add<SoundSwitch>("TestSoundSwitch");

  engine_ = makeHeroTestEngine(registry_, audio_, "durvantex-combat-tests");

  GameData game;
  // Each pair has the hero's group on one side, giving {0, 1}, {0, 2} and so on. No pair joins two
  // other groups, such as the bullets' group 20 with kEnemyGroup.
  for (int other : {1, kWaterGroup, kBlastGroup, kEnemyGroup, kPickupGroup, kEnemyShotGroup, kKitGroup, kSawGroup})
    game.collidingGroups.push_back({kHeroGroup, other});
  game.attributeDefaults = {{"Ammunition", 20}, {"WeaponArmed", 1}, {"PlayerAvatar", 1}, {"Checkpoint", 1},
                            {"Grenades", 5},    {"Flares", 0},      {"LivesLost", 0},    {"PickupList", makeList()},
                            {"EnemyList", makeList()}, {"DifficultyEasy", false}, {"VestX", false},
                            {"IsPaused", false}, {"Debug", false}};
  // Appended, not merged: a layout that sets "Ammunition" leaves two entries of that name, the
  // default 20 first and its own after it.
  for (const auto& kv : layout.gameAttributes) game.attributeDefaults.push_back(kv);

  Resources resources;
  const std::vector<std::string> heroLooks = {"Idle Right", "Idle Left", "Death"};
  // All these types get the same looks and the same scripts, so the layout's heroScripts apply
  // whichever of them the hero has.
  for (int id : {1181, 1195, 1179, 1185, 1187, 1189, 1191, 1193, 1199, 1197, 1201, 1203, 1205, 1207, 1209, 1211}) {
    resources.types[id] = heroBodyType(id, "Type " + std::to_string(id), heroLooks, layout.heroScripts);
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

  SceneData scene = heroTestScene(layout.sceneName, layout.gravityY, layout.floor);
  if (layout.placeHero) scene.actors.push_back(placed(kHeroId, kHero, layout.heroX, layout.heroY));
  for (const auto& a : layout.actors) scene.actors.push_back(a);
  scene.regions = layout.regions;
  if (layout.hud) scene.scripts.push_back(combatUse("TestHudDouble", "HUD Render"));
  if (layout.playSfx) scene.scripts.push_back(combatUse("TestSoundSwitch", "PlaySFX"));
  for (const auto& s : layout.sceneScripts) scene.scripts.push_back(s);

  // Both objects are moved away here, so every type, sound and attribute has to be added above
  // this line.
  engine_->setContent(std::move(game), std::move(resources));
  engine_->setSceneTable({{kSceneId, layout.sceneName}, {126, "PreMain"}});
  engine_->addSceneData(std::move(scene));
  // An empty scene, matching the entry 126 in the scene table, so that a switch to "PreMain" has
  // somewhere to go.
  SceneData preMain;
  preMain.id = 126;
  preMain.name = "PreMain";
  engine_->addSceneData(std::move(preMain));
  keys().bind(*engine_);
  startHeroTestScene(*engine_, kSceneId, "combat scene");
}

HeroCombatScene::~HeroCombatScene() = default;

// Searches by group instead of by placed id or type, so a hero of another type in that group is
// still found. With several, the last live one wins; with none, the reference is empty.
ActorRef HeroCombatScene::hero() const {
  ActorRef found;
  for (const auto& a : engine_->liveActors())
    if (a->getType() && a->getType()->group == kHeroGroup) found = a->ref();
  return found;
}

Script& HeroCombatScene::heroBehaviour(const std::string& name) const { return behaviourOf(hero(), name); }

// Needs a live hero, because the reference is used without a check.
Value HeroCombatScene::attribute(const std::string& behaviour, const std::string& name) const {
  return hero()->getValue(behaviour, name);
}

void HeroCombatScene::press(const std::string& control) { keys().send(*engine_, control, true); }
void HeroCombatScene::release(const std::string& control) { keys().send(*engine_, control, false); }
// The step in between puts the press and the release in different steps, instead of queueing both
// for the same one.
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

// Ids come in the order of the play calls, repeats included, and a sound stays listed after it has
// ended.
std::vector<int> HeroCombatScene::sounds() const {
  std::vector<int> ids;
  for (const auto& c : audio_.calls())
    if (c.op == "play") ids.push_back(c.sound);
  return ids;
}

// Looks up without inserting. An event that never fired and a misspelt or prefixed name both give
// 0.
int HeroCombatScene::eventCount(const std::string& name) const {
  auto it = hudEvents().find(name);
  return it == hudEvents().end() ? 0 : it->second;
}

// Lets a test count from a chosen moment, leaving out events raised during start-up or earlier
// steps.
void HeroCombatScene::clearEvents() { hudEvents().clear(); }

}  // namespace dx::testing
