// The base of every game script. A script is created by class name from the content,
// gets its attribute values assigned, and registers its handlers in init(). The handlers
// belong to the script (and to its actor, where bound): recycling the actor or leaving the
// scene drops them.
//
// The member functions below are the engine's services under the names the game code uses
// (runLater, getGameAttribute, shoutToScene, playSound …), so a script reads like its design.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/content/scene_data.h"
#include "platform/input/touches.h"
#include "platform/script/attribute.h"
#include "platform/script/stage.h"
#include "platform/script/transition.h"
#include "platform/script/value.h"

namespace dx {

class Engine;
class Graphics;
struct Collision;

// What the any-key handlers are told. A pad input bound to a control is a press of that
// control too: then `pad` names it ("0, +axis 5") and there is no key and no character.
struct KeyEvent {
  int keyCode = 0;
  int charCode = 0;
  std::string pad;
  bool fromPad() const { return !pad.empty(); }
};

using Args = ValueVector;

class Script : public std::enable_shared_from_this<Script> {
 public:
  explicit Script(Engine& engine);
  Script(const Script&) = delete;
  Script& operator=(const Script&) = delete;
  virtual ~Script();

  virtual void init() {}
  // Called for a custom event or block this script has no member for.
  virtual void forwardMessage(const std::string& name) {}

  // --- Identity and state -----------------------------------------------------------
  const std::string& className() const { return className_; }
  const std::string& behaviourName() const { return behaviourName_; }
  std::string toString() const { return className_; }
  bool isEnabled() const { return enabled_; }
  bool isActorScript() const { return actorScript_; }
  ActorRef ownerActor() const;  // the actor an actor script sits on; null for scene scripts
  Engine& engine() const { return engine_; }

  // --- Attributes -----------------------------------------------------------------------
  const std::vector<AttributeBase*>& attributes() const { return attributes_; }
  // By editor name or field name; a name the table lacks is tried as "_" + name's field.
  AttributeBase* findAttribute(const std::string& name) const;
  // Runs every change listener of the field, in registration order, with this value,
  // whether or not it changed.
  void propertyChanged(std::string_view field, const Value& value);
  void addPropertyChangeListener(const std::string& field, std::function<void(const Value&)> fn);
  // The same, named by the attribute itself, so a listener cannot wait on a misspelt field.
  void onChange(const AttributeBase& attr, std::function<void(const Value&)> fn) {
    addPropertyChangeListener(attr.field(), std::move(fn));
  }
  // Assigns and notifies: the common "set X with a change notification".
  template <class T, class U>
  void setAndNotify(Attr<T>& attr, const U& value) {
    attr = T(value);
    propertyChanged(attr.field(), attr.toValue());
  }

  // --- Custom events and blocks --------------------------------------------------------
  bool hasMember(const std::string& name) const { return members_.count(name) > 0; }
  // Runs a member; a missing one gets forwardMessage and gives null.
  Value callMember(const std::string& name, const Args& args);

  // --- Engine plumbing (the engine calls these) ---------------------------------------
  void bind(const std::string& className, const std::string& behaviourName, bool enabled, ActorRef actor);
  void setEnabledFlag(bool e) { enabled_ = e; }
  bool initDone() const { return initDone_; }
  void runInit();  // init once, with errors contained
  void registerAttribute(AttributeBase* a) { attributes_.push_back(a); }

 protected:
  // Members are declared in the constructor: event("_customEvent_X", …), block("_customBlock_Y", …).
  void event(const std::string& name, std::function<void(const Args&)> fn);
  void block(const std::string& name, std::function<Value(const Args&)> fn);

 public:
  // ===================== Engine services, under the game's names ========================
  // Log
  void trace(const std::string& text) const;
  // The value conversions, tracing to this script's engine, and that trace as a sink for
  // the helpers that convert on a script's behalf.
  double asNumber(const Value& v) const;
  int checkedInt(double d, int fallback = 0) const;
  const TraceSink& traceSink() const;

  // Game attributes
  Value getGameAttribute(const std::string& name) const;
  void setGameAttribute(const std::string& name, const Value& v) const;
  void saveGame(const std::string& slot, std::function<void(bool)> done);
  void loadGame(const std::string& slot, std::function<void(bool)> done);

  // Timers (ms). Bound to an actor, a timer is dropped unrun when that actor goes.
  void runLater(double ms, std::function<void()> fn, ActorRef actor = {});
  void runPeriodically(double ms, std::function<void()> fn, ActorRef actor = {});
  int getStepSize() const { return 10; }

  // Handlers
  void addWhenUpdatedListener(ActorRef actor, std::function<void(double, List)> fn);
  void addWhenDrawingListener(std::function<void(Graphics&, double, double)> fn);
  void addFocusChangeListener(std::function<void(bool)> fn);
  void addCollisionListener(ActorRef actor, std::function<void(Collision&)> fn);
  // a and b: an actor-type id, or a group id + GROUP_OFFSET.
  void addSceneCollisionListener(int a, int b, std::function<void(Collision&)> fn);
  void addActorEntersRegionListener(RegionRef region, std::function<void(ActorRef)> fn);
  void addActorExitsRegionListener(RegionRef region, std::function<void(ActorRef)> fn);
  void addKeyStateListener(const std::string& control, std::function<void(bool, bool)> fn);
  void addAnyKeyPressedListener(std::function<void(const KeyEvent&)> fn);
  void addAnyKeyReleasedListener(std::function<void(const KeyEvent&)> fn);
  void addAnyGamepadPressedListener(std::function<void(const std::string&)> fn);
  void addMousePressedListener(std::function<void()> fn);
  void addMouseReleasedListener(std::function<void()> fn);
  void addMouseOverActorListener(ActorRef actor, std::function<void(int)> fn);
  void addMouseOverRegionListener(RegionRef region, std::function<void(int)> fn);
  void addWhenKilledListener(ActorRef actor, std::function<void()> fn);
  void addWhenTypeGroupKilledListener(const Value& typeOrGroup, std::function<void(ActorRef)> fn);
  void addWhenCreatedListener(ActorRef actor, std::function<void()> fn);
  void addActorPositionListener(ActorRef actor, std::function<void(bool, bool, bool, bool)> fn);
  // Runs once for each recognised swipe; swipedUp() and the others tell its direction.
  void addSwipeListener(std::function<void()> fn);
  // Each finger's touch as it starts and as it ends: its id and its stage position.
  void addMultiTouchStartListener(std::function<void(const TouchPoint&)> fn);
  void addMultiTouchEndListener(std::function<void(const TouchPoint&)> fn);
  // Online services: nothing arrives on the desktop.
  void addGameCenterListener(int kind, std::function<void(const std::string&)> fn) {}
  void gameCenterSubmitScore(double score, const std::string& board) {}
  void gameCenterSubmitAchievement(const std::string& id, double percent) {}

  // Input
  bool isKeyDown(const std::string& control) const;
  bool isKeyPressed(const std::string& control) const;
  bool isKeyReleased(const std::string& control) const;
  void simulateKeyPress(const std::string& control);
  void simulateKeyRelease(const std::string& control);
  bool isMouseDown() const;
  bool swipedUp() const;
  bool swipedDown() const;
  bool swipedLeft() const;
  bool swipedRight() const;
  // Pad input counts only after this; an axis counts as pushed beyond the sensitivity.
  void enableJoystick();
  void setJoySensitivity(double sensitivity);
  double getMouseX() const;
  double getMouseY() const;
  // On-screen joysticks, steered by a finger that goes down in their ring. The centre is in
  // logical stage pixels; the images are named pictures from assets/data/.
  void addJoystick(int id, double x, double y, bool hidden = false);
  void removeJoystick(int id);
  void setJoystickImage(int id, const std::string& outer, const std::string& inner);
  // distance true: the knob's deflection from 0 to 1; false: its direction in degrees from
  // 0 to 360, 0 right and growing clockwise (90 down).
  double getJoystickDisDir(int id, bool distance) const;
  // The ring's radius in logical stage pixels; 0 for a joystick that is not up.
  double getJoystickRadius(int id) const;

  // The control map: controls bound to lists of key codes (the engine's Input).
  // The live list of a control, or null when the name was never defined.
  List getControlKeys(const std::string& control) const;
  // Every defined control, in definition order.
  const std::vector<std::string>& getControlNames() const;
  // Binds the control to that list object, defining the name if it is new.
  void defineControl(const std::string& control, List codes);
  // The key code of a keyboard constant name ("SPACE" 32, "LEFTBRACKET" 219), case-sensitive;
  // -1 for an unknown name.
  static int keyCodeForName(const std::string& name);
  // Pad 0: an input text ("0, 3", "0, up hat", "0, +axis 5") drives the control.
  void mapJoystickButton(const std::string& padInput, const std::string& control);
  // Keeps the pad bindings and sensitivity under that name, beside the save slot.
  void saveJoystickConfig(const std::string& name);

  // Behaviours and messages
  void shoutToScene(const std::string& event, const Args& args = {});
  void sayToScene(const std::string& behaviour, const std::string& event, const Args& args = {});
  void enableBehaviorForScene(const std::string& name);
  void disableBehaviorForScene(const std::string& name);
  bool isBehaviorEnabledForScene(const std::string& name) const;
  Value getValueForScene(const std::string& behaviour, const std::string& attribute) const;
  void disableThisBehavior();
  void enableThisBehavior();

  // Scenes
  void switchScene(const Value& sceneId, Transition leave = {}, Transition enter = {});
  void reloadCurrentScene(Transition leave = {}, Transition enter = {});
  static Transition createFadeOut(double seconds, uint32_t color = 0x000000) {
    return Transition::fadeOut(seconds, color);
  }
  static Transition createFadeIn(double seconds, uint32_t color = 0x000000) {
    return Transition::fadeIn(seconds, color);
  }
  static Transition createCrossfadeTransition(double seconds) { return Transition::crossfade(seconds); }
  bool isTransitioning() const;
  std::string getCurrentSceneName() const;
  int getCurrentScene() const;
  int getIDForScene(const std::string& name) const;
  double getSceneWidth() const;
  double getSceneHeight() const;
  void setGravity(double x, double y);
  void loadAtlas(int id);
  void unloadAtlas(int id);
  bool atlasIsLoaded(int id) const;
  bool isPaused() const;
  void unpause();

  // Actors
  const ActorType* getActorType(int id) const;
  ActorRef createRecycledActor(const ActorType* type, double x, double y, int layer);
  ActorRef getLastCreatedActor() const;
  void recycleActor(ActorRef actor);
  ActorRef getActor(int placedId) const;
  List getActorsOfType(const ActorType* type) const;
  Group getActorGroup(int id) const;
  List getGroupMembers(Group group) const;  // creation order, dead and recycled ones included
  Group internalGetGroup(ActorRef actor, const ShapeDef* shape, const Collision& c) const;
  static constexpr int GROUP_OFFSET = 1000000;
  static double toPixelUnits(double v) { return v * 10; }
  static double toPhysicalUnits(double v) { return v / 10; }

  // Regions
  RegionRef getRegion(int id) const;
  void createBoxRegion(double x, double y, double w, double h);
  RegionRef getLastCreatedRegion() const;
  void removeRegion(int id);
  bool isInRegion(ActorRef actor, RegionRef region) const;

  // Camera, screen, effects
  double getScreenX() const;
  double getScreenY() const;
  double getScreenWidth() const { return kStageWidth; }
  double getScreenHeight() const { return kStageHeight; }
  void moveCamera(double x, double y);
  void startShakingScreen(double intensity, double seconds);
  // A vertical gradient from top to bottom behind the scene, and a tile layer's alpha over time.
  void setColorBackground(uint32_t top, uint32_t bottom);
  void fadeTileLayerTo(const std::string& layer, double alpha, double seconds);
  double screenResolutionX() const;
  double screenResolutionY() const;

  // Drawing
  const Font* getFont(int id) const;
  double getTextWidth(const Font* font, const std::string& text) const;  // asset pixels
  double engineScale() const;                                            // Engine.SCALE
  // Full-screen effects (see shaders.h): one at a time; this removes the one shown.
  void clearShaders();

  // Sound
  const Sound* getSound(int id) const;
  const Sound* getSoundByName(const std::string& name) const;
  void playSound(const Sound* s);
  void playSoundOnChannel(const Sound* s, double channel);
  void loopSoundOnChannel(const Sound* s, double channel);
  void stopSoundOnChannel(double channel);
  void stopAllSounds();
  void setVolumeForChannel(double volume, double channel);
  void fadeInForAllSounds(double seconds);
  void fadeOutForAllSounds(double seconds);
  double getSoundLength(const Sound* s) const;

  // Miscellany
  int randomInt(double lo, double hi) const;
  double randomFloat() const;
  void openURLInBrowser(const std::string& url);
  void exitGame(int code);

 private:
  // Puts fn on one of the actor's own handler lists (list names it). A script on another
  // actor ties the handler to its own actor too, so it goes when either actor goes.
  template <class List, class Fn>
  void addActorListener(const ActorRef& actor, List list, Fn fn);

  Engine& engine_;
  std::string className_, behaviourName_;
  bool enabled_ = true;
  bool initDone_ = false;
  bool actorScript_ = false;
  std::vector<AttributeBase*> attributes_;
  std::map<std::string, std::function<Value(const Args&)>> members_;
  std::map<std::string, std::vector<std::shared_ptr<std::function<void(const Value&)>>>, std::less<>> changeListeners_;

 protected:
  std::weak_ptr<Actor> ownActor_;
  friend class ActorScript;
};

// Scripts on actors: behaviours and ActorEvents_<type>. "Actor" is the owning actor.
class ActorScript : public Script {
 public:
  explicit ActorScript(Engine& engine);
  DX_ATTR(ActorRef, actor, "Actor");
  // Messages on this script's own actor.
  void shout(const std::string& event, const Args& args = {});
  Value say(const std::string& behaviour, const std::string& member, const Args& args = {});
};

// Scripts on scenes: scene behaviours and SceneEvents_<id>.
class SceneScript : public Script {
 public:
  explicit SceneScript(Engine& engine) : Script(engine) {}
};

}  // namespace dx
