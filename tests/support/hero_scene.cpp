/*
 * Turns a HeroSceneSpec into a running mission and gives tests a handle on it. The constructor
 * registers the script classes, makes the engine, fills the game data, resources and scene, hands
 * them over and starts the scene. After that, press and release only queue key events, step lets
 * the engine act on them, and the read methods look the hero up by placed id on each call. The Use
 * functions merely describe behaviours by class name, behaviour name and attribute values, so they
 * can be called before a scene exists.
 */
#include "support/hero_scene.h"


#include "platform/script/actor.h"
#include "platform/script/script.h"
#include "scripts/register_scripts.h"

namespace dx::testing {

namespace {

// Writes "RELOAD" as the gun does; "_customEvent_RELOAD" starts or ends a reload.
class GunDouble : public ActorScript {
 public:
  explicit GunDouble(Engine& e) : ActorScript(e) {
    // An event without arguments counts as false, so only a first argument that counts as true
    // sets "RELOAD" to true.
    event("_customEvent_RELOAD", [this](const Args& a) { actor->setActorValue("RELOAD", !a.empty() && isTrue(a[0])); });
  }
  // Gives "RELOAD" a value before the first event arrives, so a behaviour that reads it early
  // finds false and not an unset value.
  void init() override { actor->setActorValue("RELOAD", false); }
};

ScriptUse use(const std::string& cls, const std::string& name,
              std::vector<std::pair<std::string, Value>> values = {}) {
  return scriptUse(cls, name, std::move(values));
}

// Twelve moves with two sides each make 24 looks, and the three without a side bring them to 27.
// "Idle Right" comes first, so boxType makes it the default look.
ActorType heroType(const std::vector<ScriptUse>& scripts) {
  std::vector<std::string> looks;
  for (const char* move : {"Idle", "Walk", "Run", "Slip", "Full Run", "Duck", "Fire", "Reload", "Jump", "Fall",
                           "Pound", "Death"})
    for (const char* side : {"Right", "Left"}) looks.push_back(std::string(move) + " " + side);
  looks.insert(looks.end(), {"Death", "Climb", "Climb Idle"});
  ActorType t = heroBodyType(kHeroType, "Hero", looks, scripts);
  // Matches the exact name only: "Death Right" and "Death Left" keep the looping setting boxType
  // left them with.
  for (Animation& a : t.animations)
    if (a.name == "Death") a.looping = false;  // the death look holds its last frame
  return t;
}

// Ignoring gravity matters for the dust puff, which is dynamic and would otherwise fall in a scene
// with gravity.
ActorType sensorType(int id, const std::string& name, double w, double h, int group, BodyDef::Kind kind) {
  ActorType t = boxType(id, name, w, h, group, kind, true);
  t.body.ignoreGravity = true;
  return t;
}

// Built on first use and shared by all scenes of this fixture. A control a test wants to press
// must be in this list, even if the game's key table already knows it.
const ControlKeys& keys() {
  static const ControlKeys bound("hero scene", {"Right", "Left", "Climb", "Duck", "Jump", "Fire", "SHIFT", "ESC", "Recon"});
  return bound;
}

}  // namespace

HeroSceneSpec heroSpec(std::vector<ScriptUse> heroScripts, bool floor) {
  HeroSceneSpec layout;
  layout.heroScripts = std::move(heroScripts);
  layout.floor = floor;
  // With a floor the spec's default gravity of 60 stays; without one nothing would stop the hero's
  // fall.
  if (!floor) layout.gravityY = 0;
  return layout;
}

int HeroScene::keyCode(const std::string& control) { return keys().code(control); }

HeroScene::HeroScene(HeroSceneSpec layout) {
  // Scripts are named by class string in the content, so the classes are registered before any
  // content is handed over. The test's own classes come last.
  registerHeroScripts(registry_);
  registry_.add<GunDouble>("TestGunDouble");
  if (layout.registerExtra) layout.registerExtra(registry_);

  // The engine keeps using registry_ and audio_, which are declared before engine_ and so are
  // destroyed after it.
  engine_ = makeHeroTestEngine(registry_, audio_, "durvantex-hero-tests");

  GameData game;
  // Group 0 is the hero's and 31 the ladder's. Dust puffs are in group 9, which is in no pair.
  game.collidingGroups = {{0, 1}, {0, 31}};
  game.attributeDefaults = layout.gameAttributes;
  Resources resources;
  resources.types[kHeroType] = heroType(layout.heroScripts);
  resources.types[kLadderType] = sensorType(kLadderType, "Ladder", 16, 64, 31, BodyDef::Kind::Static);
  resources.types[kDustType] = sensorType(kDustType, "Dust Puff", 4, 4, 9, BodyDef::Kind::Dynamic);
  resources.sounds[kJumpSound] = Sound{kJumpSound, "Jump", "", 200};

  SceneData scene = heroTestScene("01", layout.gravityY, layout.floor);
  scene.actors.push_back(placed(kHeroId, kHeroType, layout.heroX, layout.heroY));
  scene.scripts = layout.sceneScripts;
  // Runs once the standard content is complete, so a test can change or remove anything in it. It
  // must come before the moves below, which give resources and scene away. Game attributes are not
  // passed to it; they come from the spec.
  if (layout.editContent) layout.editContent(resources, scene);

  engine_->setContent(std::move(game), std::move(resources));
  engine_->setSceneTable({{kHeroTestSceneId, "01"}});
  engine_->addSceneData(std::move(scene));
  // The controls are defined before the scene starts, so the hero's behaviours do not begin with
  // unknown ones.
  keys().bind(*engine_);
  startHeroTestScene(*engine_, kHeroTestSceneId, "hero scene");
}

HeroScene::~HeroScene() = default;

ActorRef HeroScene::hero() const { return engine_->getActor(kHeroId); }

// Never returns null: behaviourOf throws std::invalid_argument when the hero lacks the behaviour.
Script* HeroScene::behaviour(const std::string& name) const { return &behaviourOf(hero(), name); }

void HeroScene::step(int n) { engine_->step(n); }

void HeroScene::press(const std::string& control) { keys().send(*engine_, control, true); }
void HeroScene::release(const std::string& control) { keys().send(*engine_, control, false); }

// The condition is first checked after one step, so one that already holds still costs a step and
// gives 1. If it comes true during the third step the result is 3. With maxSteps 0 nothing is
// stepped and the result is -1. The default of 500 steps covers five seconds of game time.
int HeroScene::stepUntil(const std::function<bool()>& condition, int maxSteps) {
  for (int i = 1; i <= maxSteps; ++i) {
    step();
    if (condition()) return i;
  }
  return -1;
}

Value HeroScene::actorValue(const std::string& name) const { return hero()->getActorValue(name); }
bool HeroScene::flag(const std::string& name) const { return isTrue(actorValue(name)); }
// Reads an attribute of one behaviour, whereas actorValue reads the values kept on the actor
// itself, such as "RELOAD".
Value HeroScene::attribute(const std::string& behaviourName, const std::string& attribute) const {
  return hero()->getValue(behaviourName, attribute);
}

// The animation names here and below must be among the looks heroType builds; renaming a look
// there means changing them here too.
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
// The sound id must be one the constructor puts into the resources.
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
// The key attributes hold control names, not key codes; keys() ties each name to its code.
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
// Listens to the same "Jump" and "Duck" controls as jumping and ducking, so on a hero with all
// three one key press concerns several behaviours.
ScriptUse groundPoundUse() {
  return use("Design_507_507_GroundPound", "Ground Pound",
             {{"Ground Pound Key", "Jump"}, {"Down Key", "Duck"}, {"Force", 30},
              {"Pound Right Animation", "Pound Right"}, {"Pound Left Animation", "Pound Left"}});
}
ScriptUse smoothCameraUse() { return use("Design_508_508_SmoothCamera", "Smooth Camera"); }
ScriptUse positionPublisherUse() { return use("Design_509_509_UpdatePlayerPosition", "Update Player Position"); }
ScriptUse tracerUse() { return use("Design_218_218_CreateTracer", "Create Tracer"); }
ScriptUse ladderUse() { return use("Design_549_549_ClimbLadder", "Climb Ladder"); }
// The behaviour name is "GunLogic" though the class is the double, so a lookup by that name finds
// the double.
ScriptUse gunDoubleUse() { return use("TestGunDouble", "GunLogic"); }

// Climb Ladder is not among these thirteen; a ladder test adds ladderUse() itself.
std::vector<ScriptUse> movementScripts() {
  return {animationManagerUse(), onGroundUse(), walkingUse(), runningUse(), slowdownUse(), jumpingUse(),
          fallingUse(), duckingUse(), groundPoundUse(), gunDoubleUse(), smoothCameraUse(),
          positionPublisherUse(), tracerUse()};
}

}  // namespace dx::testing
