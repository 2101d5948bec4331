#include "support/hero_scene.h"

#include <filesystem>
#include <map>
#include <stdexcept>

#include "platform/actor.h"
#include "platform/script.h"
#include "scripts/hero/register_hero.h"

namespace dx::testing {

namespace {

constexpr int kSceneId = 39;
constexpr int kTile = 16;

// Writes "RELOAD" as the gun does; "_customEvent_RELOAD" starts or ends a reload.
class GunDouble : public ActorScript {
 public:
  explicit GunDouble(Engine& e) : ActorScript(e) {
    event("_customEvent_RELOAD", [this](const Args& a) { actor->setActorValue("RELOAD", !a.empty() && isTrue(a[0])); });
  }
  void init() override { actor->setActorValue("RELOAD", false); }
};

ScriptUse use(const std::string& cls, const std::string& name,
              std::vector<std::pair<std::string, Value>> values = {}) {
  return ScriptUse{cls, name, true, std::move(values)};
}

Animation animation(const std::string& name, double w, double h, bool looping = true) {
  Animation a;
  a.name = name;
  a.width = w;
  a.height = h;
  a.looping = looping;
  return a;
}

ActorType heroType(const std::vector<ScriptUse>& scripts) {
  ActorType t;
  t.id = kHeroType;
  t.name = "Hero";
  for (const char* move : {"Idle", "Walk", "Run", "Slip", "Full Run", "Duck", "Fire", "Reload", "Jump", "Fall",
                           "Pound", "Death"})
    for (const char* side : {"Right", "Left"}) t.animations.push_back(animation(std::string(move) + " " + side, 16, 30));
  t.animations.push_back(animation("Death", 16, 30, false));
  t.animations.push_back(animation("Climb", 16, 30));
  t.animations.push_back(animation("Climb Idle", 16, 30));
  t.defaultAnimation = "Idle Right";
  t.body.kind = BodyDef::Kind::Dynamic;
  t.body.fixedRotation = true;
  t.body.mass = 1;
  ShapeDef box;
  box.w = 16;
  box.h = kHeroHeight;
  t.shapes = {box};
  t.group = 0;
  t.scripts = scripts;
  return t;
}

ActorType sensorType(int id, const std::string& name, double w, double h, int group, BodyDef::Kind kind) {
  ActorType t;
  t.id = id;
  t.name = name;
  t.animations = {animation("default", w, h)};
  t.defaultAnimation = "default";
  t.body.kind = kind;
  t.body.ignoreGravity = true;
  ShapeDef s;
  s.w = w;
  s.h = h;
  s.sensor = true;
  t.shapes = {s};
  t.group = group;
  return t;
}

const std::map<std::string, int>& keyCodes() {
  static const std::map<std::string, int> codes = {
      {"Right", 39}, {"Left", 37}, {"Climb", 38}, {"Duck", 40}, {"Jump", 90},
      {"Fire", 88},  {"SHIFT", 16}, {"ESC", 27},  {"Recon", 66}};
  return codes;
}

}  // namespace

HeroSceneSpec heroSpec(std::vector<ScriptUse> heroScripts, bool floor) {
  HeroSceneSpec spec;
  spec.heroScripts = std::move(heroScripts);
  spec.floor = floor;
  if (!floor) spec.gravityY = 0;
  return spec;
}

int HeroScene::keyCode(const std::string& control) {
  auto it = keyCodes().find(control);
  if (it == keyCodes().end()) throw std::invalid_argument("the hero scene binds no key to " + control);
  return it->second;
}

HeroScene::HeroScene(HeroSceneSpec spec) {
  registerHeroScripts(registry_);
  registry_.add<GunDouble>("TestGunDouble");
  if (spec.registerExtra) spec.registerExtra(registry_);

  Backend backend;
  backend.audio = &audio_;
  EngineConfig config;
  config.saveDir = std::filesystem::temp_directory_path() / "durvantex-hero-tests";
  engine_ = std::make_unique<Engine>(registry_, backend, config);

  GameData game;
  game.collidingGroups = {{0, 1}, {0, 31}};
  game.attributeDefaults = spec.gameAttributes;
  Resources resources;
  resources.types[kHeroType] = heroType(spec.heroScripts);
  resources.types[kLadderType] = sensorType(kLadderType, "Ladder", 16, 64, 31, BodyDef::Kind::Static);
  resources.types[kDustType] = sensorType(kDustType, "Dust Puff", 4, 4, 9, BodyDef::Kind::Dynamic);
  resources.sounds[kJumpSound] = Sound{kJumpSound, "Jump", "", 200};

  SceneData scene;
  scene.id = kSceneId;
  scene.name = "01";
  scene.width = 960;
  scene.height = 320;
  scene.gravityY = spec.gravityY;
  if (spec.floor) {
    TileLayer floor;
    floor.name = "0";
    for (int col = 0; col < 60; ++col) floor.tiles.push_back(Tile{col, static_cast<int>(kFloorTop) / kTile, true});
    scene.tileLayers.push_back(floor);
  }
  PlacedActor hero;
  hero.id = kHeroId;
  hero.typeId = kHeroType;
  hero.x = spec.heroX;
  hero.y = spec.heroY;
  scene.actors.push_back(hero);
  scene.scripts = spec.sceneScripts;
  if (spec.editContent) spec.editContent(resources, scene);

  engine_->setContent(std::move(game), std::move(resources));
  engine_->setSceneTable({{kSceneId, "01"}});
  engine_->addSceneData(std::move(scene));
  for (const auto& [control, code] : keyCodes()) engine_->input().define(control, makeList({code}));
  engine_->input().enable();
  std::string error;
  if (!engine_->start(kSceneId, {}, &error)) throw std::runtime_error("the hero scene did not start: " + error);
}

HeroScene::~HeroScene() = default;

ActorRef HeroScene::hero() const { return engine_->getActor(kHeroId); }

Script* HeroScene::behaviour(const std::string& name) const {
  Script* s = hero()->behavior(name);
  if (!s) throw std::invalid_argument("the hero has no behaviour " + name);
  return s;
}

void HeroScene::step(int n) { engine_->step(n); }

void HeroScene::press(const std::string& control) {
  DeviceEvent e;
  e.type = DeviceEvent::Type::KeyDown;
  e.keyCode = keyCode(control);
  engine_->queueDeviceEvent(e);
}

void HeroScene::release(const std::string& control) {
  DeviceEvent e;
  e.type = DeviceEvent::Type::KeyUp;
  e.keyCode = keyCode(control);
  engine_->queueDeviceEvent(e);
}

int HeroScene::stepUntil(const std::function<bool()>& condition, int maxSteps) {
  for (int i = 1; i <= maxSteps; ++i) {
    step();
    if (condition()) return i;
  }
  return -1;
}

Value HeroScene::actorValue(const std::string& name) const { return hero()->getActorValue(name); }
bool HeroScene::flag(const std::string& name) const { return isTrue(actorValue(name)); }
Value HeroScene::attribute(const std::string& behaviourName, const std::string& attribute) const {
  return hero()->getValue(behaviourName, attribute);
}

ScriptUse animationManagerUse() {
  return use("Design_495_495_AnimationManager", "Animation Manager",
             {{"Default Right Animation", "Idle Right"}, {"Default Left Animation", "Idle Left"}});
}
ScriptUse onGroundUse() { return use("Design_500_500_OnGround", "On Ground"); }
ScriptUse walkingUse() {
  return use("Design_504_504_Walking", "Walking",
             {{"Walk Right Animation", "Walk Right"}, {"Walk Left Animation", "Walk Left"},
              {"Idle Right Animation", "Idle Right"}, {"Idle Left Animation", "Idle Left"},
              {"Duck Right Animation", "Duck Right"}, {"Duck Left Animation", "Duck Left"},
              {"Fire Right Animation", "Fire Right"}, {"Fire Left Animation", "Fire Left"},
              {"Reload Animation", "Reload Right"}, {"Death Animation", "Death"}});
}
ScriptUse jumpingUse() {
  return use("Design_498_498_Jumping", "Jumping",
             {{"Jump Right Animation", "Jump Right"}, {"Jump Left Animation", "Jump Left"},
              {"Jump Sound", kJumpSound}});
}
ScriptUse fallingUse() {
  return use("Design_502_502_Falling", "Falling",
             {{"Fall Right Animation", "Fall Right"}, {"Fall Left Animation", "Fall Left"}});
}
ScriptUse slowdownUse() { return use("Design_499_499_Slowdown", "Slowdown"); }
ScriptUse runningUse() {
  return use("Design_497_497_Running", "Running",
             {{"Run Key", "SHIFT"}, {"Right Key", "Right"}, {"Left Key", "Left"},
              {"Run Right Animation", "Run Right"}, {"Run Left Animation", "Run Left"},
              {"Slip Right Animation", "Slip Right"}, {"Slip Left Animation", "Slip Left"},
              {"Full Run Right Animation", "Full Run Right"}, {"Full Run Left Animation", "Full Run Left"}});
}
ScriptUse duckingUse() {
  return use("Design_503_503_Ducking", "Ducking",
             {{"Duck Key", "Duck"}, {"Duck Right Animation", "Duck Right"}, {"Duck Left Animation", "Duck Left"}});
}
ScriptUse groundPoundUse() {
  return use("Design_507_507_GroundPound", "Ground Pound",
             {{"Ground Pound Key", "Jump"}, {"Down Key", "Duck"}, {"Force", 30},
              {"Pound Right Animation", "Pound Right"}, {"Pound Left Animation", "Pound Left"}});
}
ScriptUse smoothCameraUse() { return use("Design_508_508_SmoothCamera", "Smooth Camera"); }
ScriptUse positionPublisherUse() { return use("Design_509_509_UpdatePlayerPosition", "Update Player Position"); }
ScriptUse tracerUse() { return use("Design_218_218_CreateTracer", "Create Tracer"); }
ScriptUse ladderUse() { return use("Design_549_549_ClimbLadder", "Climb Ladder"); }
ScriptUse gunDoubleUse() { return use("TestGunDouble", "GunLogic"); }

std::vector<ScriptUse> movementScripts() {
  return {animationManagerUse(), onGroundUse(), walkingUse(), runningUse(), slowdownUse(), jumpingUse(),
          fallingUse(), duckingUse(), groundPoundUse(), gunDoubleUse(), smoothCameraUse(),
          positionPublisherUse(), tracerUse()};
}

}  // namespace dx::testing
