// The engine: content, the game-attribute store and save slot, the running scene with its
// actors and scripts, input, sound, camera and drawing, and the fixed 10 ms step.
//
// One frame adds the elapsed wall time (at most 200 ms) to an accumulator, runs a step
// while more than 10 ms is banked, removes dead actors and draws once. A step runs, in
// order: the entering scene's transition clock, device events, tweens, mouse handlers,
// timers, key-state handlers, scene update handlers, physics, regions and animation clocks,
// each actor's own slot (mouse-over, collisions, motion, update handlers), then the leaving
// transition, the switch and screen shake.
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <vector>

#include "platform/backend/backend.h"
#include "platform/content/resources.h"
#include "platform/content/scene_data.h"
#include "platform/engine/camera.h"
#include "platform/engine/screen_effects.h"
#include "platform/engine/trace_log.h"
#include "platform/input/input.h"
#include "platform/media/fonts.h"
#include "platform/media/mixer.h"
#include "platform/physics/physics.h"
#include "platform/save/game_attributes.h"
#include "platform/save/save_slot.h"
#include "platform/script/class_registry.h"
#include "platform/script/collision.h"
#include "platform/script/graphics.h"
#include "platform/script/handlers.h"
#include "platform/script/script.h"
#include "platform/script/transition.h"
#include "platform/script/value.h"

namespace dx {

struct SceneRuntime;
class Script;
class ContentLoader;

struct EngineConfig {
  std::filesystem::path dataDir;   // holds game.json, resources.json, scene-<id>.json
  std::filesystem::path assetDir;  // holds sounds/, fonts; the parent of dataDir by default
  std::filesystem::path saveDir;   // empty: the user's data folder
  uint64_t seed = 1;
  double scale = 3;  // Engine.SCALE: asset pixels per logical pixel
  int screenResolutionX = 1920, screenResolutionY = 1080;
  bool echoTrace = false;  // also print trace lines to stderr
};

class Engine {
 public:
  Engine(const ClassRegistry& registry, Backend backend, EngineConfig config);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // --- Start-up ------------------------------------------------------------------------
  // Reads game.json and resources.json, checks every script class they name, copies the
  // attribute defaults into the store. False with a message naming file, item and expectation.
  bool loadContent(std::string* error);
  // Content given directly (tests build small variants in code).
  void setContent(GameData game, Resources resources);
  void setSceneTable(std::map<int, std::string> table) { sceneTable_ = std::move(table); }
  const std::map<int, std::string>& sceneTable() const { return sceneTable_; }
  // Scene content given directly instead of read from scene-<id>.json.
  void addSceneData(SceneData data);
  // Enters the first scene; false with a message when its content is bad.
  bool start(int sceneId, Transition enter, std::string* error);

  // --- Running -------------------------------------------------------------------------
  // n fixed steps with no wall clock, each followed by a frame: a headless run draws once
  // per step, so that layouts made in drawing handlers happen as they do in a window.
  void step(int n = 1);
  void stepWithoutDrawing(int n = 1);
  void frame(uint64_t elapsedMs);  // accumulate, step, remove the dead, draw
  void draw();                     // remove the dead and draw one frame
  // Whether the frames drawn from now on are read: by the window, by a test that looks at what
  // was drawn, by the snapshot. On unless turned off. Off, a frame still runs the drawing
  // handlers (menus lay out and place their buttons there) but builds no draw command, hands
  // the renderer nothing and leaves lastFrame() empty; a headless run turns it on only for
  // the frames it reads.
  void setFramesRead(bool read) { framesRead_ = read; }
  bool framesRead() const { return framesRead_; }
  long stepCount() const { return step_; }
  bool quitRequested() const { return quit_; }
  int exitCode() const { return exitCode_; }
  void requestExit(int code);
  void queueDeviceEvent(const DeviceEvent& e);
  bool hasFocus() const { return focused_; }
  // A named control driven as if its key went down or up; synchronous, like a real key.
  void simulateKey(const std::string& control, bool down);
  const Frame& lastFrame() const { return lastFrame_; }
  // A content or class error that kept a scene from being entered, since the last call.
  std::optional<std::string> takeSceneError();
  bool hasSceneError() const { return sceneError_.has_value(); }

  // --- Services --------------------------------------------------------------------------
  GameAttributes& gameAttributes() { return attributes_; }
  SaveSlot& saveSlot() { return *saveSlot_; }
  Input& input() { return input_; }
  Mixer& mixer() { return mixer_; }
  Camera& camera() { return camera_; }
  FontLibrary& fonts() { return fonts_; }
  Graphics& graphics() { return graphics_; }
  ScreenEffects& effects() { return effects_; }
  TraceLog& log() { return log_; }
  const Resources& resources() const { return resources_; }
  const GameData& gameData() const { return gameData_; }
  const ClassRegistry& registry() const { return registry_; }
  const EngineConfig& config() const { return config_; }
  Backend& backend() { return backend_; }
  void trace(const std::string& line) const { log_.add(line); }
  // This engine's trace as a sink, for what it owns and for the value conversions.
  const TraceSink& traceSink() const { return traceSink_; }
  void logHandlerError(const Script* owner, const std::exception* e);
  const HandlerErrorSink& errorSink() const { return errorSink_; }

  // --- Scenes --------------------------------------------------------------------------
  void switchScene(const Value& sceneId, Transition leave, Transition enter);
  void reloadCurrentScene(Transition leave, Transition enter);
  bool isTransitioning() const { return transitioning_; }
  bool hasScene() const { return scene_ != nullptr; }
  int currentSceneId() const;
  std::string currentSceneName() const;
  int sceneIdByName(const std::string& name) const;  // -1 and a trace when unknown
  double sceneWidth() const;
  double sceneHeight() const;
  void setGravity(double x, double y);
  void loadAtlas(int id) { atlasPending_[id] = true; }
  void unloadAtlas(int id) { atlasPending_[id] = false; }
  bool atlasIsLoaded(int id) const { return atlasLoaded_.count(id) > 0; }
  // The engine never pauses itself: the game pauses by its own attribute "IsPaused" and keeps
  // stepping, so this stays false and unpause() has nothing to undo.
  bool isPaused() const { return false; }
  void unpause() {}
  struct SwitchRecord {
    long step;
    int from, to;
  };
  // Like the trace, the record keeps the most recent switches only, so a run that switches
  // scenes for days does not grow without end.
  static constexpr size_t kKeptSwitches = 20000;
  // The kept switches, oldest first.
  const std::deque<SwitchRecord>& switches() const { return switches_; }
  // How many older switches were dropped from the record.
  size_t switchesDropped() const { return switchesDropped_; }
  // Every switch of the run, the dropped ones included.
  size_t switchCount() const { return switchesDropped_ + switches_.size(); }
  void setColorBackground(uint32_t top, uint32_t bottom);
  void fadeTileLayerTo(const std::string& layer, double alpha, double seconds);

  // --- Scripts -------------------------------------------------------------------------
  // Scene scripts in init order; actor scripts through the actor.
  const std::vector<std::shared_ptr<SceneScript>>& sceneScripts() const;
  Script* sceneBehavior(const std::string& name) const;
  void shoutToScene(const std::string& event, const ValueVector& args);
  void sayToScene(const std::string& behaviour, const std::string& event, const ValueVector& args);
  void enableBehavior(Script* s);  // runs a never-run init now, once
  void disableBehavior(Script* s);
  Value getValueForScene(const std::string& behaviour, const std::string& attribute);

  // --- Actors ----------------------------------------------------------------------------
  const ActorType* actorType(int id);  // null and a trace when unknown
  ActorRef createRecycledActor(const ActorType* type, double x, double y, int layer);
  ActorRef lastCreatedActor() const;
  void recycleActor(const ActorRef& actor);
  void killActor(Actor& actor);  // removed at the end of the frame
  ActorRef getActor(int placedId) const;
  List actorsOfType(const ActorType* type) const;
  List groupMembers(Group g) const;
  std::vector<std::shared_ptr<Actor>> liveActors() const;
  std::shared_ptr<Actor> actorBySerial(int serial) const;
  Group internalGetGroup(const ActorRef& actor, const ShapeDef* shape, const Collision& c) const;
  PhysicsWorld* physics() const;

  // --- Regions ---------------------------------------------------------------------------
  RegionRef getRegion(int id) const;
  RegionRef createBoxRegion(double x, double y, double w, double h);
  RegionRef lastCreatedRegion() const;
  void removeRegion(int id);
  bool isInRegion(const ActorRef& actor, const RegionRef& region) const;

  // --- Registration (called by the script services) ---------------------------------------
  SceneRuntime* scene() const { return scene_.get(); }
  // Ties a registration to the actor it is bound to: dropped when that actor goes.
  void bindToActor(const ActorRef& actor, std::shared_ptr<HandlerBase> h);
  void runLater(std::shared_ptr<Script> owner, double ms, std::function<void()> fn, ActorRef bound, bool periodic);

  // --- Save slot -------------------------------------------------------------------------
  // Synchronous: the completion runs before the call returns, with false on failure.
  void saveGame(const std::string& slot, const std::function<void(bool)>& done);
  void loadGame(const std::string& slot, const std::function<void(bool)>& done);

  // --- Miscellany --------------------------------------------------------------------------
  int randomInt(double lo, double hi);
  double randomFloat();
  void openURL(const std::string& url);
  int screenResolutionX() const;
  int screenResolutionY() const;

 private:
  friend class Actor;
  struct PendingSwitch {
    int sceneId = -1;
    Transition leave, enter;
    int leaveStepsLeft = 0;
    long requestStep = 0;
  };

  void runStep();
  void phaseDeviceEvents();
  void phaseTweens();
  void phaseMouse();
  void phaseKeyStates();
  void phasePhysics();
  void phaseRegions();
  void phaseActors();
  void advanceEnterTransition();
  void phaseTransitions();
  void runActorSlot(Actor& a);
  void applyMouseOver(Actor& a);
  void applyPosition(Actor& a);

  bool enterScene(int id, Transition enter, std::string* error);
  void leaveScene();
  const SceneData* sceneData(int id, std::string* error);
  bool checkSceneClasses(const SceneData& d, std::string* error) const;
  std::shared_ptr<Actor> makeActor(const ActorType* type, int id, double x, double y, Layer layer);
  void startActorScripts(const std::shared_ptr<Actor>& a,
                         const std::map<std::string, std::vector<std::pair<std::string, Value>>>* overrides);
  std::shared_ptr<Script> makeScript(const ScriptUse& use, const ActorRef& actor,
                                     const std::vector<std::pair<std::string, Value>>* overrides);
  void assignValues(Script& s, const std::vector<std::pair<std::string, Value>>& values);
  void dropActor(Actor& a, bool recycled);
  void removeDeadActors();
  void buildFrame(Frame& f);
  // The drawing handlers in registration order, drawing into the frame (null: nowhere).
  void runDrawingHandlers(Frame* f);
  void drawActor(Frame& f, const Actor& a, double offX, double offY) const;
  void drawJoysticks(Frame& f) const;
  InputHooks inputHooks();
  void resetTransitionVisuals();

  const ClassRegistry& registry_;
  Backend backend_;
  EngineConfig config_;
  mutable TraceLog log_;
  TraceSink traceSink_;
  HandlerErrorSink errorSink_;
  GameData gameData_;
  Resources resources_;
  std::map<int, std::string> sceneTable_;
  std::map<int, std::unique_ptr<SceneData>> sceneCache_;
  std::unique_ptr<ContentLoader> loader_;
  GameAttributes attributes_;
  std::unique_ptr<SaveSlot> saveSlot_;
  Input input_;
  Mixer mixer_;
  FontLibrary fonts_;
  Graphics graphics_;
  Camera camera_;
  ScreenEffects effects_;
  std::mt19937_64 rng_;

  std::unique_ptr<SceneRuntime> scene_;
  std::optional<std::string> sceneError_;
  long step_ = 0;
  uint64_t accumulator_ = 0;
  bool quit_ = false;
  int exitCode_ = 0;
  bool focused_ = true;
  std::vector<bool> focusChanges_;  // lost = true; delivered at the start of the next step

  bool transitioning_ = false;
  std::optional<PendingSwitch> pending_;
  Transition entering_;
  int enterStepsDone_ = 0, leaveStepsDone_ = 0;
  bool captureNextFrame_ = false;
  bool framesRead_ = true;
  std::map<int, bool> atlasPending_;
  std::set<int> atlasLoaded_;
  std::deque<SwitchRecord> switches_;
  size_t switchesDropped_ = 0;
  Frame lastFrame_;
};

}  // namespace dx
