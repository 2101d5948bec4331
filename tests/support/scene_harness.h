// The one way game logic is tested headless: a scene described in a few lines, run on the
// headless engine with every game script registered, driven by controls, keys, the mouse
// and touches, and read back through the hero, behaviours, sounds, events and drawn texts.
//
// Describe the scene in a SceneDesc (or start from an area's pack in support/packs/), build
// a SceneHarness from it (that enters the scene at once), then step and look:
//
//   SceneDesc desc;                                   // scene 1, 480 × 320, no gravity
//   desc.height = 640;
//   desc.terrain = floorTiles(38, 0, 29);             // solid tiles along row 38
//   desc.types = {boxType(5, "Lift", 32, 8, 0, BodyDef::Kind::Kinematic, false)};
//   desc.types[0].scripts = {scriptUse("Design_552_552_Elevatormovementvertical", "Elevator")};
//   desc.actors = {placed(1, 5, 100, 200)};           // placed id 1 of type 5 at (100, 200)
//   desc.controls = {{"Jump", 90}};                   // press("Jump") sends key 90
//   SceneHarness scene(desc);
//   scene.tap("Jump"); scene.step(10);
//   EXPECT_DOUBLE_EQ(scene.actor(1)->getYVelocity(), -5);
//
// With a pack: SceneHarness scene(heroMission({animationManagerUse(), onGroundUse(),
// walkingUse(), gunDoubleUse()})); scene.press("Right"); scene.step(30);
// EXPECT_TRUE(scene.heroFlag("Facing Right?"));
//
// What a test reads:
//   hero()                 the last live actor of one of desc.heroTypes (null when none)
//   behaviour<T>(a, name)  the behaviour of that name on actor a; behaviour<T>(name) the
//                          scene's; both throw when it is missing or of another class
//   sounds()               the mixer's recorded operations since clearSounds(); played()
//                          just the ids it started
//   events()               custom events shouted to the scene (names without
//                          "_customEvent_") since clearEvents(); switches() the engine's
//                          scene switches; traced(part) its trace lines
//   texts()                the texts drawn in the last frame (text, x, y, width, font, size);
//                          draw() draws a frame first when the test has only stepped
// Input takes effect in the next step: press/release/tap a bound control, key(code, down),
// pad(input, down), padAxis(axis, value),
// mouse(x, y, down), movePointer(x, y), touch(x, y, down) (a single touch, as the mouse),
// fingerDown/fingerMove/fingerUp(id, x, y) (fingers by id, and the on-screen joysticks).
//
// A test that builds its content piece by piece (several scenes, edited types) uses the
// SceneTest fixture, fills registry, gameData, resources and addScene()/addType()/place(), and
// calls start(id). Each harness saves into a fresh temporary folder of its own.
#pragma once

#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/content/resources.h"
#include "platform/content/scene_data.h"
#include "platform/engine/engine.h"
#include "platform/media/mixer.h"
#include "platform/script/actor.h"
#include "platform/script/class_registry.h"
#include "platform/script/script.h"

namespace dx::testing {

class SceneHarness;

// A small scene and what it needs of the rest of the game.
struct SceneDesc {
  int id = 1;
  std::string name = "01";
  double width = 480, height = 320;
  double gravityX = 0, gravityY = 0;
  std::vector<Tile> terrain;        // one tile layer "0"
  std::vector<ActorType> types;     // with their behaviours and values
  std::vector<int> heroTypes;       // the types hero() looks for
  std::vector<PlacedActor> actors;  // in creation order
  std::vector<ScriptUse> scripts;   // scene scripts in init order
  std::vector<RegionDef> regions;
  std::vector<Sound> sounds;
  std::vector<std::pair<std::string, Value>> gameAttributes;  // defaults, in order; a later
                                                              // name overrides an earlier one
  std::vector<std::pair<int, int>> collidingGroups;
  std::vector<std::pair<std::string, int>> controls;  // control and its key, input enabled
  std::vector<SceneData> otherScenes;                 // scenes a switch may lead to
  // Test-only script classes and last changes to the content, run in order before the
  // scene starts (the scene itself is harness.scene(desc.id)).
  std::vector<std::function<void(SceneHarness&)>> prepare;
};

// Building blocks for a scene description.
ScriptUse scriptUse(const std::string& cls, const std::string& name = "",
                    std::vector<std::pair<std::string, Value>> values = {}, bool enabled = true);
PlacedActor placed(int id, int type, double x, double y);
// Solid tiles along one row, columns first … last.
std::vector<Tile> floorTiles(int row, int first, int last);
// One w × h box of the type's group; every look is w × h and looping, the first the default.
ActorType boxType(int id, const std::string& name, double w, double h, int group, BodyDef::Kind kind, bool sensor,
                  const std::vector<std::string>& looks = {"default"});

// A text drawn by a drawing handler: top-left corner, width in asset pixels as the scripts
// measure it, the font's id and its size in logical pixels.
struct DrawnText {
  std::string text;
  double x = 0, y = 0, width = 0;
  int font = 0;
  double pointSize = 0;
};

class SceneHarness {
 public:
  SceneHarness();                                // every game script, no content; see start()
  explicit SceneHarness(const SceneDesc& desc);  // describes and enters the described scene
  ~SceneHarness();
  SceneHarness(const SceneHarness&) = delete;  // the engine holds the registry and backend
  SceneHarness& operator=(const SceneHarness&) = delete;

  // --- Content, before start ----------------------------------------------------------
  void describe(const SceneDesc& desc);  // adds the described content; runs its prepare steps
  SceneData& addScene(int id, const std::string& name, double w = 480, double h = 320);
  SceneData& scene(int id);                                                 // a scene added so far
  ActorType& addType(int id, double w = 16, double h = 16, int group = 0);  // "Type<id>", look "idle"
  PlacedActor& place(SceneData& scene, int id, int type, double x, double y);
  void bind(const std::string& control, int keyCode);
  // Each game attribute replaces the default of the same name, or joins the defaults.
  void overrideDefaults(const std::vector<std::pair<std::string, Value>>& attributes);
  Engine& makeEngine();     // the engine on this content, not started
  void start(int sceneId);  // makes the engine when needed; throws on failure

  ClassRegistry registry;
  GameData gameData;
  Resources resources;
  HeadlessBackend headless;
  uint64_t seed = 7;  // the engine's random numbers

  // --- Running ------------------------------------------------------------------------
  Engine& engine() { return *engine_; }
  void step(int n = 1) { engine_->step(n); }
  // Steps until the condition holds after a step, at most maxSteps; the steps taken or -1.
  int stepUntil(const std::function<bool()>& condition, int maxSteps = 500);
  void draw() { engine_->draw(); }

  // Input, taking effect in the next step.
  void press(const std::string& control);
  void release(const std::string& control);
  void tap(const std::string& control);           // press, one step, release, one step
  int keyCode(const std::string& control) const;  // throws for a control the scene does not bind
  void key(int code, bool down);
  // A pad button or hat of pad 0 ("0, 3", "0, up hat"), and an axis at a deflection (-1..1).
  void pad(const std::string& input, bool down = true);
  void padAxis(int axis, double value);
  void mouse(double x, double y, bool down);
  void movePointer(double x, double y);
  void touch(double x, double y, bool down) { mouse(x, y, down); }
  // One finger of several, by id: its down, move and up, as a touch screen reports them.
  void fingerDown(long long id, double x, double y) { finger(DeviceEvent::Type::TouchDown, id, x, y); }
  void fingerMove(long long id, double x, double y) { finger(DeviceEvent::Type::TouchMove, id, x, y); }
  void fingerUp(long long id, double x, double y) { finger(DeviceEvent::Type::TouchUp, id, x, y); }
  void finger(DeviceEvent::Type type, long long id, double x, double y);

  // --- Reading ------------------------------------------------------------------------
  ActorRef actor(int placedId) const { return engine_->getActor(placedId); }
  std::vector<ActorRef> actorsOfType(int type) const;  // live ones, in creation order
  ActorRef hero() const;
  Value heroValue(const std::string& name) const { return hero()->getActorValue(name); }
  bool heroFlag(const std::string& name) const { return isTrue(heroValue(name)); }
  Value heroAttribute(const std::string& behaviour, const std::string& name) const {
    return hero()->getValue(behaviour, name);
  }
  Value game(const std::string& name) { return engine_->gameAttributes().get(name); }
  void setGame(const std::string& name, const Value& v) { engine_->gameAttributes().set(name, v); }

  template <class T = Script>
  T& behaviour(const ActorRef& owner, const std::string& name) const {
    return cast<T>(owner ? owner->behavior(name) : nullptr, name);
  }
  template <class T = Script>
  T& behaviour(const std::string& sceneBehaviour) const {
    return cast<T>(engine_->sceneBehavior(sceneBehaviour), sceneBehaviour);
  }
  template <class T = Script>
  T& heroBehaviour(const std::string& name) const {
    return behaviour<T>(hero(), name);
  }

  std::vector<SoundRecord> sounds() const;
  std::vector<int> played() const;  // ids of the sounds started (play and loop)
  void clearSounds();
  const std::vector<std::string>& events() const { return events_; }
  int eventCount(const std::string& name) const;
  void clearEvents() { events_.clear(); }
  void recordEvent(const std::string& name) { events_.push_back(name); }  // for test doubles
  const std::deque<Engine::SwitchRecord>& switches() const { return engine_->switches(); }
  bool traced(const std::string& part) const { return engine_->log().contains(part); }
  std::vector<DrawnText> texts() const;                    // of the last drawn frame
  std::vector<DrawCommand> drawn(DrawCommand::Kind kind);  // draws a frame, then its commands of a kind

  // The change notifications of one field of a behaviour from now on, with their values.
  std::vector<Value>& watch(Script& behaviour, const std::string& field);

  std::filesystem::path saveDir() const { return saveDir_; }  // made by the engine when it saves

 private:
  template <class T>
  static T& cast(Script* s, const std::string& name) {
    if (!s) throw std::invalid_argument("no behaviour " + name);
    T* typed = dynamic_cast<T*>(s);
    if (!typed) throw std::invalid_argument("the behaviour " + name + " is of class " + s->className());
    return *typed;
  }

  std::deque<SceneData> scenes_;
  std::vector<std::pair<std::string, int>> controls_;
  std::vector<int> heroTypes_;
  std::vector<std::string> events_;
  std::deque<std::vector<Value>> notices_;
  size_t soundMark_ = 0;
  std::filesystem::path tempDir_, saveDir_;
  std::unique_ptr<Engine> engine_;
};

// The harness as a gtest fixture, for tests that build their content piece by piece.
class SceneTest : public ::testing::Test, public SceneHarness {};

}  // namespace dx::testing
