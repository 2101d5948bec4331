// The engine's services as scripts call them. Registrations made by an actor's script go
// with that actor; those of scene scripts end with the scene.
#include <cmath>

#include "platform/engine/actor_slot.h"
#include "platform/engine/engine.h"
#include "platform/engine/scene_runtime.h"
#include "platform/input/key_codes.h"
#include "platform/script/actor.h"
#include "platform/script/region.h"
#include "platform/script/script.h"
#include "platform/script/shaders.h"

namespace dx {

namespace {

// Registers fn on list and ties it to the registering script's actor, if it has one.
template <class Fn>
void registerOn(Engine& e, Script& s, HandlerList<Fn>& list, Fn fn) {
  // The handle that add() returns is the same one bindToActor() gets below, so the list entry and
  // the actor's tie refer to one registration. shared_from_this() needs the script to be held by a
  // shared_ptr already; a script that registers from its own constructor would get
  // std::bad_weak_ptr.
  auto h = list.add(s.shared_from_this(), std::move(fn));
  // A scene script has no owning actor to tie to, so its handler stays only on the list it was
  // added to.
  if (s.isActorScript()) e.bindToActor(s.ownerActor(), h);
}

// Hands the caller's own null test back as the result, so a caller can trace and return in one
// condition. For a missing region the line reads "Error in <behaviour>: Cannot add listener
// function to null region." Nothing is thrown, and the script carries on without the listener.
bool nullTarget(const Script& s, bool isNull, const char* what) {
  if (!isNull) return false;
  s.trace("Error in " + s.behaviourName() + ": Cannot add listener function to null " + what + ".");
  return true;
}

}  // namespace

// --- Log and game attributes ----------------------------------------------------------
void Script::trace(const std::string& text) const { engine_.trace(text); }
// The dx:: prefix is needed here and in checkedInt below: inside the class the bare name finds the
// member itself, not the free function in value.cpp. These members exist to supply the engine's
// trace sink, so that a bad number in a script shows up in the engine's log.
double Script::asNumber(const Value& v) const { return dx::asNumber(v, engine_.traceSink()); }
int Script::checkedInt(double d, int fallback) const { return dx::checkedInt(d, fallback, engine_.traceSink()); }
const TraceSink& Script::traceSink() const { return engine_.traceSink(); }
Value Script::getGameAttribute(const std::string& name) const { return engine_.gameAttributes().get(name); }
void Script::setGameAttribute(const std::string& name, const Value& v) const { engine_.gameAttributes().set(name, v); }
void Script::saveGame(const std::string& slot, std::function<void(bool)> done) { engine_.saveGame(slot, done); }
void Script::loadGame(const std::string& slot, std::function<void(bool)> done) { engine_.loadGame(slot, done); }

// --- Timers ---------------------------------------------------------------------------
void Script::runLater(double ms, std::function<void()> fn, ActorRef actor) {
  // The engine receives a shared pointer to this script, not a bare one, so the script must
  // already be owned by a shared_ptr when it sets a timer. The last argument is the only
  // difference between this call and the one in runPeriodically().
  engine_.runLater(shared_from_this(), ms, std::move(fn), std::move(actor), false);
}
void Script::runPeriodically(double ms, std::function<void()> fn, ActorRef actor) {
  engine_.runLater(shared_from_this(), ms, std::move(fn), std::move(actor), true);
}

// --- Handlers -------------------------------------------------------------------------
template <class List, class Fn>
void Script::addActorListener(const ActorRef& actor, List list, Fn fn) {
  // The order matters: the null test must come first, because isAlive() is called through the
  // reference. A null actor is traced as an error, while an actor that is no longer alive is
  // skipped without a message.
  if (nullTarget(*this, actor.isNull(), "actor") || !actor->isAlive()) return;
  // The list argument is a pointer to a member of Actor::Slot, so this one template serves the
  // collision, mouse-over, killed, created and position lists. A new per-actor event needs a list
  // in Slot and a one-line wrapper.
  auto h = ((*actor->slot_).*list).add(shared_from_this(), std::move(fn));
  // Two actors can be involved: the one listened to, whose slot holds the handler, and the one
  // whose script is listening. The tie is made only when they differ; when a script listens to its
  // own actor, the handler already sits in that actor's slot.
  if (isActorScript() && ownerActor() != actor) engine_.bindToActor(ownerActor(), h);
}

void Script::addWhenUpdatedListener(ActorRef actor, std::function<void(double, List)> fn) {
  // The scene is looked up before the actor is considered, so without a current scene even a
  // listener for a given actor is dropped, with no trace.
  SceneRuntime* sc = engine_.scene();
  if (!sc) return;
  // For an actor's script a null actor means its own actor. This must run before the next test, or
  // the listener would land on the scene's update list instead. A null from a scene script is
  // therefore no error here, unlike in addActorListener().
  if (actor.isNull() && isActorScript()) actor = ownerActor();
  if (actor.isNull()) {
    sc->sceneUpdate.add(shared_from_this(), std::move(fn));
    return;
  }
  if (!actor->isAlive()) return;
  actor->slot_->update.add(shared_from_this(), std::move(fn));
}

void Script::addWhenDrawingListener(std::function<void(Graphics&, double, double)> fn) {
  // Without a current scene there is no list to add to, so the call does nothing and traces
  // nothing. The other listeners below that take their list from the scene keep the same rule.
  if (SceneRuntime* sc = engine_.scene()) registerOn(engine_, *this, sc->drawing, std::move(fn));
}

void Script::addFocusChangeListener(std::function<void(bool)> fn) {
  if (SceneRuntime* sc = engine_.scene()) registerOn(engine_, *this, sc->focus, std::move(fn));
}

void Script::addCollisionListener(ActorRef actor, std::function<void(Collision&)> fn) {
  addActorListener(actor, &Actor::Slot::collision, std::move(fn));
}

void Script::addSceneCollisionListener(int a, int b, std::function<void(Collision&)> fn) {
  SceneRuntime* sc = engine_.scene();
  if (!sc) return;
  // The handler is built by hand because sceneCollisions holds entries of two ints and a handler,
  // not a plain HandlerList that add() could fill. Owner and function are both set before the
  // entry is pushed, so the entry is complete once it is in the list.
  auto h = std::make_shared<Handler<std::function<void(Collision&)>>>();
  h->owner = shared_from_this();
  h->fn = std::move(fn);
  // The two ints are stored in the order given; nothing here sorts them or swaps them.
  sc->sceneCollisions.push_back({a, b, h});
  // This repeats by hand the tie that registerOn() makes, since this path does not go through it.
  // The entry in sceneCollisions and the actor's tie share the one handler object.
  if (isActorScript()) engine_.bindToActor(ownerActor(), h);
}

void Script::addActorEntersRegionListener(RegionRef region, std::function<void(ActorRef)> fn) {
  // The test must precede the use of the region's list, as registerOn() takes that list by
  // reference from the region itself. No current scene is asked for, because the list belongs to
  // the region and not to the scene.
  if (nullTarget(*this, !region, "region")) return;
  registerOn(engine_, *this, region->enter_, std::move(fn));
}

void Script::addActorExitsRegionListener(RegionRef region, std::function<void(ActorRef)> fn) {
  if (nullTarget(*this, !region, "region")) return;
  // Entering and leaving have separate lists, so a script that wants both has to register twice.
  registerOn(engine_, *this, region->exit_, std::move(fn));
}

void Script::addKeyStateListener(const std::string& control, std::function<void(bool, bool)> fn) {
  // There is one handler list per control name, picked here by the exact text given. The name is
  // not checked against the defined controls at this point, so a misspelt one registers without
  // any trace.
  if (SceneRuntime* sc = engine_.scene()) registerOn(engine_, *this, sc->keyState[control], std::move(fn));
}
void Script::addAnyKeyPressedListener(std::function<void(const KeyEvent&)> fn) {
  if (SceneRuntime* sc = engine_.scene()) registerOn(engine_, *this, sc->anyKeyPressed, std::move(fn));
}
void Script::addAnyKeyReleasedListener(std::function<void(const KeyEvent&)> fn) {
  if (SceneRuntime* sc = engine_.scene()) registerOn(engine_, *this, sc->anyKeyReleased, std::move(fn));
}
void Script::addAnyGamepadPressedListener(std::function<void(const std::string&)> fn) {
  if (SceneRuntime* sc = engine_.scene()) registerOn(engine_, *this, sc->anyPad, std::move(fn));
}
void Script::addMousePressedListener(std::function<void()> fn) {
  if (SceneRuntime* sc = engine_.scene()) registerOn(engine_, *this, sc->mousePressed, std::move(fn));
}
void Script::addMouseReleasedListener(std::function<void()> fn) {
  if (SceneRuntime* sc = engine_.scene()) registerOn(engine_, *this, sc->mouseReleased, std::move(fn));
}
void Script::addSwipeListener(std::function<void()> fn) {
  if (SceneRuntime* sc = engine_.scene()) registerOn(engine_, *this, sc->swipe, std::move(fn));
}

void Script::addMultiTouchStartListener(std::function<void(const TouchPoint&)> fn) {
  if (SceneRuntime* sc = engine_.scene()) registerOn(engine_, *this, sc->touchStart, std::move(fn));
}
void Script::addMultiTouchEndListener(std::function<void(const TouchPoint&)> fn) {
  if (SceneRuntime* sc = engine_.scene()) registerOn(engine_, *this, sc->touchEnd, std::move(fn));
}

void Script::addMouseOverActorListener(ActorRef actor, std::function<void(int)> fn) {
  // All checks and the tie to the script's own actor are left to addActorListener(); a null actor
  // is traced there and a dead one ignored.
  addActorListener(actor, &Actor::Slot::mouseOver, std::move(fn));
}

void Script::addMouseOverRegionListener(RegionRef region, std::function<void(int)> fn) {
  if (nullTarget(*this, !region, "region")) return;
  registerOn(engine_, *this, region->mouseOver_, std::move(fn));
}

void Script::addWhenKilledListener(ActorRef actor, std::function<void()> fn) {
  addActorListener(actor, &Actor::Slot::killed, std::move(fn));
}

void Script::addWhenTypeGroupKilledListener(const Value& typeOrGroup, std::function<void(ActorRef)> fn) {
  SceneRuntime* sc = engine_.scene();
  if (!sc) return;
  // Types and groups share the one typeKilled table, so a group's id is moved up by GROUP_OFFSET
  // to keep it apart from a type with the same id: type 3 is filed under 3, group 3 under 3 +
  // GROUP_OFFSET. Whoever looks handlers up must add the same offset. A value of another kind,
  // null included, is traced as a null actor type and registers nothing.
  int key;
  if (typeOrGroup.kind() == Value::Kind::ActorType)
    key = typeOrGroup.actorType()->id;
  else if (typeOrGroup.kind() == Value::Kind::Group)
    key = typeOrGroup.group().id + GROUP_OFFSET;
  else if (nullTarget(*this, true, "actor type"))
    return;
  else
    return;
  registerOn(engine_, *this, sc->typeKilled[key], std::move(fn));
}

void Script::addWhenCreatedListener(ActorRef actor, std::function<void()> fn) {
  addActorListener(actor, &Actor::Slot::created, std::move(fn));
}

void Script::addActorPositionListener(ActorRef actor, std::function<void(bool, bool, bool, bool)> fn) {
  addActorListener(actor, &Actor::Slot::position, std::move(fn));
}

// --- Input ----------------------------------------------------------------------------
bool Script::isKeyDown(const std::string& c) const { return engine_.input().isKeyDown(c); }
bool Script::isKeyPressed(const std::string& c) const { return engine_.input().isKeyPressed(c); }
bool Script::isKeyReleased(const std::string& c) const { return engine_.input().isKeyReleased(c); }
void Script::simulateKeyPress(const std::string& c) { engine_.simulateKey(c, true); }
void Script::simulateKeyRelease(const std::string& c) { engine_.simulateKey(c, false); }
bool Script::isMouseDown() const { return engine_.input().isMouseDown(); }
bool Script::swipedUp() const { return engine_.input().swipedUp(); }
bool Script::swipedDown() const { return engine_.input().swipedDown(); }
bool Script::swipedLeft() const { return engine_.input().swipedLeft(); }
bool Script::swipedRight() const { return engine_.input().swipedRight(); }
void Script::enableJoystick() { engine_.input().enableJoystick(); }
void Script::setJoySensitivity(double sensitivity) { engine_.input().setJoySensitivity(sensitivity); }
double Script::getMouseX() const { return engine_.input().mouseX(); }
double Script::getMouseY() const { return engine_.input().mouseY(); }
void Script::addJoystick(int id, double x, double y, bool hidden) {
  engine_.input().touches().addJoystick(id, x, y, hidden);
}
void Script::removeJoystick(int id) { engine_.input().touches().removeJoystick(id); }
void Script::setJoystickImage(int id, const std::string& outer, const std::string& inner) {
  engine_.input().touches().setJoystickImages(id, outer, inner);
}
// One call serves two readings: true gives the stick's deflection and false its direction.
// Swapping the flag compiles without complaint and returns the other quantity.
double Script::getJoystickDisDir(int id, bool distance) const {
  const Touches& t = engine_.input().touches();
  return distance ? t.deflection(id) : t.direction(id);
}

double Script::getJoystickRadius(int id) const {
  // The radius is the same constant for every joystick; the id only decides whether there is one.
  // An id without a joystick gives 0, so a script that divides by the radius has to test for that
  // first.
  return engine_.input().touches().joystick(id) ? Touches::kRingRadius : 0;
}

// --- Control map and pad ------------------------------------------------------------------
List Script::getControlKeys(const std::string& c) const { return engine_.input().codes(c); }
// The names come back by reference and not as a copy, so a caller that wants to keep them across
// later changes to the controls must copy them.
const std::vector<std::string>& Script::getControlNames() const { return engine_.input().controlNames(); }
void Script::defineControl(const std::string& c, List codes) { engine_.input().define(c, std::move(codes)); }
int Script::keyCodeForName(const std::string& name) { return keyCodeByName(name); }
void Script::mapJoystickButton(const std::string& pad, const std::string& c) {
  engine_.input().mapJoystickButton(pad, c);
}
void Script::saveJoystickConfig(const std::string& name) {
  // Starting from an explicit empty object matters when nothing is bound: a default-made json
  // value would be written as null, while this one is written as {}.
  nlohmann::json bindings = nlohmann::json::object();
  for (const auto& [pad, control] : engine_.input().padBindings()) bindings[pad] = control;
  // Each inner pair starts with a string, which is why the json library reads this list as an
  // object with two keys and not as an array of arrays. Bindings run from pad button to control,
  // the same direction as the arguments of mapJoystickButton().
  nlohmann::json config = {{"bindings", bindings}, {"sensitivity", engine_.input().joySensitivity()}};
  // A failed save is only traced; the method returns nothing, so the calling script cannot tell
  // and simply goes on.
  if (!engine_.saveSlot().saveJoystickConfig(name, config))
    trace("The pad bindings could not be kept as " + name + ".");
}

// --- Behaviours and messages ------------------------------------------------------------
void Script::shoutToScene(const std::string& event, const Args& args) { engine_.shoutToScene(event, args); }
void Script::sayToScene(const std::string& b, const std::string& event, const Args& args) {
  engine_.sayToScene(b, event, args);
}
void Script::enableBehaviorForScene(const std::string& name) {
  // A name that matches no scene behaviour is ignored without a trace. The same holds for
  // disableBehaviorForScene(), so a misspelt name shows only by its lack of effect.
  if (Script* s = engine_.sceneBehavior(name)) engine_.enableBehavior(s);
}
void Script::disableBehaviorForScene(const std::string& name) {
  if (Script* s = engine_.sceneBehavior(name)) engine_.disableBehavior(s);
}
bool Script::isBehaviorEnabledForScene(const std::string& name) const {
  Script* s = engine_.sceneBehavior(name);
  // The pointer test comes first because the lookup may find nothing; an unknown behaviour then
  // counts as not enabled.
  return s && s->isEnabled();
}
Value Script::getValueForScene(const std::string& b, const std::string& attr) const {
  return engine_.getValueForScene(b, attr);
}
// Passes the script itself and not its name, so this also works for a script that sceneBehavior()
// would not find, such as one attached to an actor.
void Script::disableThisBehavior() { engine_.disableBehavior(this); }
void Script::enableThisBehavior() { engine_.enableBehavior(this); }

// --- Scenes -----------------------------------------------------------------------------
void Script::switchScene(const Value& id, Transition leave, Transition enter) { engine_.switchScene(id, leave, enter); }
void Script::reloadCurrentScene(Transition leave, Transition enter) { engine_.reloadCurrentScene(leave, enter); }
bool Script::isTransitioning() const { return engine_.isTransitioning(); }
std::string Script::getCurrentSceneName() const { return engine_.currentSceneName(); }
int Script::getCurrentScene() const { return engine_.currentSceneId(); }
int Script::getIDForScene(const std::string& name) const { return engine_.sceneIdByName(name); }
double Script::getSceneWidth() const { return engine_.sceneWidth(); }
double Script::getSceneHeight() const { return engine_.sceneHeight(); }
void Script::setGravity(double x, double y) { engine_.setGravity(x, y); }
void Script::loadAtlas(int id) { engine_.loadAtlas(id); }
void Script::unloadAtlas(int id) { engine_.unloadAtlas(id); }
bool Script::atlasIsLoaded(int id) const { return engine_.atlasIsLoaded(id); }
bool Script::isPaused() const { return engine_.isPaused(); }
void Script::unpause() { engine_.unpause(); }

// --- Actors -----------------------------------------------------------------------------
const ActorType* Script::getActorType(int id) const { return engine_.actorType(id); }
ActorRef Script::createRecycledActor(const ActorType* type, double x, double y, int layer) {
  return engine_.createRecycledActor(type, x, y, layer);
}
ActorRef Script::getLastCreatedActor() const { return engine_.lastCreatedActor(); }
void Script::recycleActor(ActorRef actor) { engine_.recycleActor(actor); }
ActorRef Script::getActor(int id) const { return engine_.getActor(id); }
List Script::getActorsOfType(const ActorType* type) const { return engine_.actorsOfType(type); }
// The group is made straight from the number with no lookup, so any id gives a Group and a wrong
// one is not noticed here.
Group Script::getActorGroup(int id) const { return Group{id}; }
List Script::getGroupMembers(Group g) const { return engine_.groupMembers(g); }
Group Script::internalGetGroup(ActorRef actor, const ShapeDef* shape, const Collision& c) const {
  return engine_.internalGetGroup(actor, shape, c);
}

// --- Regions ----------------------------------------------------------------------------
RegionRef Script::getRegion(int id) const { return engine_.getRegion(id); }
void Script::createBoxRegion(double x, double y, double w, double h) { engine_.createBoxRegion(x, y, w, h); }
RegionRef Script::getLastCreatedRegion() const { return engine_.lastCreatedRegion(); }
void Script::removeRegion(int id) { engine_.removeRegion(id); }
bool Script::isInRegion(ActorRef a, RegionRef r) const { return engine_.isInRegion(a, r); }

// --- Camera and screen ----------------------------------------------------------------
double Script::getScreenX() const { return engine_.camera().getScreenX(); }
double Script::getScreenY() const { return engine_.camera().getScreenY(); }
void Script::moveCamera(double x, double y) { engine_.camera().moveCamera(x, y); }
void Script::startShakingScreen(double intensity, double seconds) {
  engine_.camera().startShakingScreen(intensity, seconds);
}
void Script::setColorBackground(uint32_t top, uint32_t bottom) { engine_.setColorBackground(top, bottom); }
void Script::fadeTileLayerTo(const std::string& layer, double alpha, double seconds) {
  engine_.fadeTileLayerTo(layer, alpha, seconds);
}
double Script::screenResolutionX() const { return engine_.screenResolutionX(); }
double Script::screenResolutionY() const { return engine_.screenResolutionY(); }

// --- Drawing ------------------------------------------------------------------------------
const Font* Script::getFont(int id) const { return engine_.resources().font(id); }
double Script::getTextWidth(const Font* font, const std::string& text) const {
  return engine_.graphics().getTextWidth(font, text);
}
double Script::engineScale() const { return engine_.config().scale; }
void Script::clearShaders() { engine_.effects().clear(); }
// Both enable() methods are defined here because shaders.h only declares Script by name; calling
// owner_.engine() needs the full class. The shader keeps a reference to its script, so it must not
// outlive it.
void GrainShader::enable() { owner_.engine().effects().add(effect_); }
void ScanlineShader::enable() { owner_.engine().effects().add(effect_); }

// --- Sound ------------------------------------------------------------------------------
const Sound* Script::getSound(int id) const { return engine_.resources().sound(id); }
const Sound* Script::getSoundByName(const std::string& name) const { return engine_.resources().soundByName(name); }
void Script::playSound(const Sound* s) {
  // A null sound is ignored without a trace. The test also guards s->name in the message, which is
  // reached only for a real sound that the mixer did not play.
  if (s && !engine_.mixer().playSound(s)) trace("No free channel for sound " + s->name);
}
// Scripts hand over channels as doubles, and checkedInt() cuts off the fraction: 2.9 becomes
// channel 2. NaN and infinity turn into -1, not 0, so a failed calculation is not taken for the
// channel numbered 0.
void Script::playSoundOnChannel(const Sound* s, double c) { engine_.mixer().playSoundOnChannel(s, checkedInt(c, -1)); }
void Script::loopSoundOnChannel(const Sound* s, double c) { engine_.mixer().loopSoundOnChannel(s, checkedInt(c, -1)); }
void Script::stopSoundOnChannel(double c) { engine_.mixer().stopSoundOnChannel(checkedInt(c, -1)); }
void Script::stopAllSounds() { engine_.mixer().stopAllSounds(); }
// Only the channel goes through checkedInt(); the volume stays a double and is passed on as given.
// Mind the order, volume first and then channel: both are doubles, so swapped arguments still
// compile.
void Script::setVolumeForChannel(double v, double c) { engine_.mixer().setVolumeForChannel(v, checkedInt(c, -1)); }
void Script::fadeInForAllSounds(double s) { engine_.mixer().fadeInForAllSounds(s); }
void Script::fadeOutForAllSounds(double s) { engine_.mixer().fadeOutForAllSounds(s); }
double Script::getSoundLength(const Sound* s) const { return engine_.mixer().getSoundLength(s); }

// --- Miscellany ---------------------------------------------------------------------------
int Script::randomInt(double lo, double hi) const { return engine_.randomInt(lo, hi); }
double Script::randomFloat() const { return engine_.randomFloat(); }
void Script::openURLInBrowser(const std::string& url) { engine_.openURL(url); }
void Script::exitGame(int code) { engine_.requestExit(code); }

}  // namespace dx
