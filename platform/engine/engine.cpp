/*
 * Turns queued device events and elapsed time into handler calls, in fixed steps. Events wait in
 * input_ until runStep, whose phases update the actors and regions of scene_ and dispatch to the
 * handlers registered there. The physics phase fills each actor's collision list and the actor
 * phase, later in the same step, uses it up. Handlers may add actors or registrations and kill
 * actors midway, so loops fix their count or walk a copy, check again who is alive, and leave
 * removal to the end of the step.
 */
#include "platform/engine/engine.h"

#include <algorithm>
#include <cmath>

#include "platform/content/content_loader.h"
#include "platform/engine/actor_slot.h"
#include "platform/engine/scene_runtime.h"
#include "platform/script/actor.h"
#include "platform/script/script.h"
#include "platform/script/stage.h"

namespace dx {

namespace {
constexpr int kStepMs = 10;
constexpr uint64_t kMaxFrameMs = 200;

std::filesystem::path orDefault(const std::filesystem::path& p, const std::filesystem::path& fallback) {
  return p.empty() ? fallback : p;
}
}  // namespace

// Members are initialised in the order the header declares them: config_ before fonts_, graphics_
// and rng_, which read it, and traceSink_ before mixer_, which is given it. Keep that order when
// moving fields. The sinks capture this, which works because an Engine cannot be copied.
Engine::Engine(const ClassRegistry& registry, Backend backend, EngineConfig config)
    : registry_(registry),
      backend_(backend),
      config_(std::move(config)),
      traceSink_([this](const std::string& line) { trace(line); }),
      mixer_(backend.audio, traceSink_),
      fonts_(orDefault(config_.assetDir, config_.dataDir.parent_path()).string()),
      graphics_(fonts_, config_.scale),
      rng_(config_.seed) {
  log_.setEcho(config_.echoTrace);
  errorSink_ = [this](const Script* owner, const std::exception* e) { logHandlerError(owner, e); };
  saveSlot_ = std::make_unique<SaveSlot>(orDefault(config_.saveDir, SaveSlot::defaultDir()), traceSink_);
  // Without a data folder there is no loader, so loadContent fails and content has to come through
  // setContent and addSceneData.
  if (!config_.dataDir.empty()) loader_ = std::make_unique<ContentLoader>(config_.dataDir);
  input_.setLogSink(traceSink_);
  camera_.setView(kStageWidth, kStageHeight);
  input_.enable();  // the keyboard is always on; the start-up enabling again changes nothing
}

// The scene is left in the destructor body, while the members its teardown may use still exist.
Engine::~Engine() { leaveScene(); }

void Engine::logHandlerError(const Script* owner, const std::exception* e) {
  std::string who = owner ? owner->behaviourName() : std::string("engine");
  std::string what = e ? e->what() : "unknown error";
  trace("Error in " + who + ": " + what);
}

// --- Content ---------------------------------------------------------------------------

namespace {
// Every class the resources attach must exist, or the content is refused at start.
std::optional<std::string> checkTypeClasses(const Resources& r, const ClassRegistry& reg) {
  for (const auto& [id, type] : r.types)
    for (size_t i = 0; i < type.scripts.size(); ++i)
      if (!reg.has(type.scripts[i].className))
        return "resources.json: /types/" + std::to_string(id) + "/scripts/" + std::to_string(i) +
               "/class: expected a known script class, got \"" + type.scripts[i].className + "\"";
  return std::nullopt;
}
}  // namespace

// Both files are read into locals and moved into the engine only after every check has passed, so
// a failure leaves gameData_ and resources_ as they were. A null error pointer just drops the
// message.
bool Engine::loadContent(std::string* error) {
  if (!loader_) {
    if (error) *error = "no content folder";
    return false;
  }
  GameData game;
  Resources res;
  if (auto e = loader_->loadGame(game)) {
    if (error) *error = e->message();
    return false;
  }
  if (auto e = loader_->loadResources(res)) {
    if (error) *error = e->message();
    return false;
  }
  if (auto e = checkTypeClasses(res, registry_)) {
    if (error) *error = *e;
    return false;
  }
  setContent(std::move(game), std::move(res));
  return true;
}

// The attribute defaults go both to the live store and to the save slot, so the two start from the
// same values. They are read from gameData_ because game has been moved from. Replacing resources_
// destroys the old definitions, and with them whatever pointers its lookups had returned.
void Engine::setContent(GameData game, Resources resources) {
  gameData_ = std::move(game);
  resources_ = std::move(resources);
  attributes_.setDefaults(gameData_.attributeDefaults);
  saveSlot_->setStartValues(gameData_.attributeDefaults);
  saveSlot_->setRanges(gameData_.attributeRanges);
}

void Engine::addSceneData(SceneData data) {
  // The id is copied out first because data is moved away below. A name already in the scene table
  // wins over data.name, while cached content under the same id is replaced.
  int id = data.id;
  if (!sceneTable_.count(id)) sceneTable_[id] = data.name;
  sceneCache_[id] = std::make_unique<SceneData>(std::move(data));
}

bool Engine::start(int sceneId, Transition enter, std::string* error) { return enterScene(sceneId, enter, error); }

std::optional<std::string> Engine::takeSceneError() {
  auto e = std::move(sceneError_);
  // Moving out of an optional leaves it engaged, so without the reset hasSceneError() would stay
  // true.
  sceneError_.reset();
  return e;
}

// Only sets flags: the step in progress runs to its end and the stepping loops stop before the
// next one. A later call overwrites the exit code.
void Engine::requestExit(int code) {
  quit_ = true;
  exitCode_ = code;
}

// --- The loop ----------------------------------------------------------------------------

void Engine::step(int n) {
  for (int i = 0; i < n && !quit_; ++i) {
    runStep();
    draw();
  }
}

void Engine::stepWithoutDrawing(int n) {
  for (int i = 0; i < n && !quit_; ++i) runStep();
}

void Engine::frame(uint64_t elapsedMs) {
  // The cap keeps a long stall from causing a burst of catch-up: after five seconds only 200 ms
  // are banked, which is about 20 steps.
  accumulator_ += std::min(elapsedMs, kMaxFrameMs);
  // Strictly more than one step must be banked. From empty, a 16 ms frame runs one step and leaves
  // 6; the next 16 ms make 22, which runs two and leaves 2. Exactly 10 ms waits for the next
  // frame.
  while (accumulator_ > static_cast<uint64_t>(kStepMs) && !quit_) {
    runStep();
    accumulator_ -= kStepMs;
  }
  draw();
}

void Engine::queueDeviceEvent(const DeviceEvent& e) {
  if (e.type == DeviceEvent::Type::Quit) {
    requestExit(0);
    return;
  }
  if (e.type == DeviceEvent::Type::FocusLost || e.type == DeviceEvent::Type::FocusGained) {
    // hasFocus() changes at once, but the handlers hear of it in the next step, through
    // focusChanges_, which stores true for lost. The event still goes on to input_ as well.
    focused_ = e.type == DeviceEvent::Type::FocusGained;
    focusChanges_.push_back(!focused_);
  }
  input_.queue(e);
}

void Engine::runStep() {
  ++step_;
  mixer_.setStep(step_);
  advanceEnterTransition();
  if (scene_) {
    phaseDeviceEvents();
    phaseTweens();
    phaseMouse();
    scene_->timers.pass(kStepMs, errorSink_);
    phaseKeyStates();
    if (scene_) {
      double elapsed = kStepMs;
      List none;
      scene_->sceneUpdate.dispatch(errorSink_, elapsed, none);
    }
    phasePhysics();
    phaseRegions();
    phaseActors();
  }
  // The pressed and released flags of this step are still read by the mouse-over test in
  // phaseActors, so the input step may close only after it.
  input_.endStep();
  phaseTransitions();
  camera_.advance(kStepMs);
  mixer_.advance(kStepMs);
  // Removal comes last because the phases walk the actor list by index and phaseActors holds raw
  // pointers into it.
  removeDeadActors();
}

InputHooks Engine::inputHooks() {
  // The any-key handlers of the scene's list, told of one key (or bound pad input) event.
  using KeyHandlers = decltype(SceneRuntime::anyKeyPressed);
  // Taking the list as a pointer to member lets one lambda serve both pressed and released. scene_
  // is looked up at each call, so the hooks do not hold on to a particular scene.
  auto keys = [this](KeyHandlers SceneRuntime::*list, KeyEvent e) {
    if (scene_) ((*scene_).*list).dispatch(errorSink_, e);
  };
  InputHooks h;
  h.anyKeyPressed = [keys](int code, int ch) { keys(&SceneRuntime::anyKeyPressed, {code, ch, {}}); };
  h.anyKeyReleased = [keys](int code, int ch) { keys(&SceneRuntime::anyKeyReleased, {code, ch, {}}); };
  h.anyPadPressed = [this](const std::string& text) {
    if (!scene_) return;
    std::string t = text;
    scene_->anyPad.dispatch(errorSink_, t);
  };
  // A pad input bound to a control presses that control for the any-key handlers too. The
  // event names the pad input and no key, so that nothing takes it for a typed key.
  h.boundPadPressed = [keys](const std::string& text) { keys(&SceneRuntime::anyKeyPressed, {0, 0, text}); };
  h.boundPadReleased = [keys](const std::string& text) { keys(&SceneRuntime::anyKeyReleased, {0, 0, text}); };
  return h;
}

void Engine::phaseDeviceEvents() {
  input_.applyQueued(inputHooks());
  // The list is taken out before dispatch, so a focus change queued by a handler waits for the
  // next step and cannot disturb this loop. The clear is needed because a moved-from vector has no
  // guaranteed contents.
  auto changes = std::move(focusChanges_);
  focusChanges_.clear();
  for (bool lost : changes) {
    if (!scene_) return;
    scene_->focus.dispatch(errorSink_, lost);
  }
}

void Engine::simulateKey(const std::string& control, bool down) {
  if (down)
    input_.simulateKeyPress(control, inputHooks());
  else
    input_.simulateKeyRelease(control, inputHooks());
}

void Engine::phaseTweens() {
  for (size_t i = 0, n = scene_->actors.size(); i < n; ++i) {
    Actor& a = *scene_->actors[i];
    if (a.isAlive()) a.advanceTweens(kStepMs);
  }
  for (auto& f : scene_->tileFades) {
    f.elapsedMs += kStepMs;
    // Progress runs from 0 to 1: fading from 1 to 0 over 500 ms, the first step gives t = 0.02 and
    // alpha 0.98. A duration of zero or less jumps straight to the target and avoids the division.
    double t = f.durationMs > 0 ? std::min(1.0, f.elapsedMs / f.durationMs) : 1.0;
    scene_->tileLayerAlpha[f.layer] = f.from + (f.to - f.from) * t;
  }
  // Finished fades go only after the loop above has written their final alpha.
  std::erase_if(scene_->tileFades, [](const SceneRuntime::TileFade& f) { return f.elapsedMs >= f.durationMs; });
}

void Engine::phaseMouse() {
  if (input_.mousePressedThisStep()) scene_->mousePressed.dispatch(errorSink_);
  if (scene_ && input_.mouseReleasedThisStep()) scene_->mouseReleased.dispatch(errorSink_);
  if (scene_ && input_.swipedThisStep()) scene_->swipe.dispatch(errorSink_);
  // Each finger's start and end, in the order they happened.
  for (const Touches::Change& c : input_.touches().takeChanges()) {
    if (!scene_) break;
    TouchPoint p = c.point;
    (c.kind == Touches::Change::Kind::Down ? scene_->touchStart : scene_->touchEnd).dispatch(errorSink_, p);
  }
  if (!scene_) return;
  // Mouse-over states of regions: 1 entered, 3 pressed over, 5 released over, -1 left.
  auto regions = scene_->regions;
  // The walk uses a copy of the list, so handlers may add or remove regions; the removed_ test
  // skips those an earlier handler took out.
  for (const RegionRef& r : regions) {
    if (r->removed_ || r->mouseOver_.empty()) continue;
    // The mouse position is relative to the screen and regions lie in the scene: mouse x 100 with
    // the view's left edge at 40 tests scene x 140.
    double px = input_.mouseX() + camera_.getScreenX(), py = input_.mouseY() + camera_.getScreenY();
    bool over = r->contains(px, py);
    std::vector<int> states;
    if (over && !r->mouseState_) states.push_back(1);
    if (!over && r->mouseState_) states.push_back(-1);
    if (over && input_.mousePressedThisStep()) states.push_back(3);
    if (over && input_.mouseReleasedThisStep()) states.push_back(5);
    // The new state is stored before any handler runs. Codes go out in the order gathered, so
    // entering with a press in the same step gives 1, then 3.
    r->mouseState_ = over ? 1 : 0;
    for (int s : states) r->mouseOver_.dispatch(errorSink_, s);
  }
}

void Engine::phaseKeyStates() {
  if (!scene_) return;
  for (ControlEdge& edge : input_.takeControlEdges()) {
    if (!scene_) return;
    auto it = scene_->keyState.find(edge.control);
    // An edge for a control without handlers is used up here and not kept for a handler registered
    // later.
    if (it == scene_->keyState.end()) continue;
    it->second.dispatch(errorSink_, edge.pressed, edge.released);
  }
}

// Bodiless actors move first, then the world steps, then held actors are kept in place, and last
// the contacts are sorted into actor slots for phaseActors. A bodiless velocity of 5 moves 5 × 10
// × 0.01 = 0.5 px a step, or 50 px a second.
void Engine::phasePhysics() {
  if (!scene_) return;
  // Bodiless actors move by their own velocity (units per second, 10 px per unit); held
  // ones stand where they were held.
  for (const auto& a : scene_->actors)
    if (a->isAlive() && !a->body_.valid() && !a->isHeldStill() && (a->vx_ != 0 || a->vy_ != 0))
      a->x_ += a->vx_ * 10 * 0.01, a->y_ += a->vy_ * 10 * 0.01;
  PhysicsWorld* w = scene_->physics.get();
  if (!w) return;
  w->step();
  for (const auto& a : scene_->actors)
    if (a->isHeldStill()) a->keepHeld();
  for (const RawContact& c : w->contacts()) {
    std::shared_ptr<Actor> a = c.ownerA == kTerrainOwner ? scene_->terrain : actorBySerial(c.ownerA);
    std::shared_ptr<Actor> b = c.ownerB == kTerrainOwner ? scene_->terrain : actorBySerial(c.ownerB);
    // A contact whose owner can no longer be found is dropped.
    if (!a || !b) continue;
    ActorRef ra(a), rb(b);
    // A contact is recorded once from each side, with the flag telling makeCollision which side is
    // the owner. Two live actors touching give two records; an actor on terrain gives one, since
    // terrain has no handlers to run.
    if (a->isAlive() && !a->isTerrain()) a->slot_->collisions.push_back(PhysicsWorld::makeCollision(c, true, ra, rb));
    if (b->isAlive() && !b->isTerrain()) b->slot_->collisions.push_back(PhysicsWorld::makeCollision(c, false, rb, ra));
  }
}

void Engine::phaseRegions() {
  if (!scene_) return;
  auto regions = scene_->regions;
  for (const RegionRef& r : regions) {
    if (r->removed_) continue;
    // A region that follows an actor is centred on it before the overlap test: centre 100 and
    // width 40 put its left edge at 80.
    if (r->followed_.alive())
      r->setLocation(r->followed_->getXCenter() - r->w_ / 2, r->followed_->getYCenter() - r->h_ / 2);
    // inside_ counts too, so a region that has lost its handlers still updates its set while
    // someone is in it.
    if (r->enter_.empty() && r->exit_.empty() && r->inside_.empty()) continue;
    for (size_t i = 0, n = scene_->actors.size(); i < n && scene_; ++i) {
      // Held by reference for the test; a handler gets its own handle, and may add actors.
      const std::shared_ptr<Actor>& a = scene_->actors[i];
      // A dead actor counts as outside, so one that was inside still raises the exit event while
      // it remains in the list.
      bool inside = a->isAlive() && r->overlaps(a->getX(), a->getY(), a->getWidth(), a->getHeight());
      bool was = r->inside_.count(a->serial()) > 0;
      if (inside && !was) {
        r->inside_.insert(a->serial());
        // The handle is made before dispatch because a handler that adds an actor can reallocate
        // the list and leave the reference a dangling. Do not read a after the dispatch.
        ActorRef ref(a);
        r->enter_.dispatch(errorSink_, ref);
      } else if (!inside && was) {
        r->inside_.erase(a->serial());
        ActorRef ref(a);
        r->exit_.dispatch(errorSink_, ref);
      }
    }
  }
  if (!scene_) return;
  for (size_t i = 0, n = scene_->actors.size(); i < n; ++i)
    if (scene_->actors[i]->isAlive()) scene_->actors[i]->advanceAnimation(kStepMs);
}

void Engine::phaseActors() {
  if (!scene_) return;
  // Actors created during this phase are first stepped next step.
  // Dead actors stay in the list until the end of the step, so the pointers hold.
  const size_t n = scene_->actors.size();
  for (size_t i = 0; i < n && scene_; ++i) {
    Actor* a = scene_->actors[i].get();
    if (a->isAlive()) runActorSlot(*a);
    // Cleared for dead actors as well, whose slot did not run, so that no contact carries over
    // into the next step.
    if (a->slot_) a->slot_->collisions.clear();
  }
}

void Engine::runActorSlot(Actor& a) {
  Actor::Slot& s = *a.slot_;
  // Passed to dispatchUntil so that once a handler kills the actor, its remaining handlers can be
  // cut short.
  auto stopped = [&a] { return !a.isAlive(); };
  applyMouseOver(a);
  // Collisions: the actor's own handlers, then the scene-wide pair handlers, per contact.
  std::vector<Collision> contacts = std::move(s.collisions);
  s.collisions.clear();
  for (Collision& c : contacts) {
    if (!a.isAlive()) return;
    // Set before the handlers run, so they can already ask whom the actor last hit.
    a.lastCollided_ = c.otherActor;
    s.collision.dispatchUntil(errorSink_, stopped, c);
    if (!scene_ || !a.isAlive()) return;
    for (size_t i = 0, n = scene_->sceneCollisions.size(); i < n; ++i) {
      // Copied because a handler may register another pair and reallocate the list. The count n is
      // fixed, so a new pair is first tried with the next contact.
      SceneCollisionPair pair = scene_->sceneCollisions[i];
      if (pair.handler->removed) continue;
      auto matches = [](int key, const Actor& x) {
        // One integer names either a group or a type: GROUP_OFFSET + 3 means group 3, and a key
        // below GROUP_OFFSET is a type id.
        if (key >= Script::GROUP_OFFSET) return x.getGroup().id == key - Script::GROUP_OFFSET;
        return x.getType() && x.getType()->id == key;
      };
      // Each contact is offered from both sides; deliver when this actor is "a".
      if (!matches(pair.a, a) || !matches(pair.b, *c.otherActor)) continue;
      // This handler is called directly instead of through dispatch, so it needs its own catch;
      // after a logged error the remaining pairs are still tried.
      try {
        pair.handler->fn(c);
      } catch (const std::exception& e) {
        logHandlerError(pair.handler->owner.get(), &e);
      }
      if (!scene_ || !a.isAlive()) return;
    }
  }
  applyPosition(a);
  // applyPosition may have killed the actor, either for being off screen or through a position
  // handler, and a dead actor gets no update.
  if (!a.isAlive()) return;
  double elapsed = kStepMs;
  List none;
  s.update.dispatchUntil(errorSink_, stopped, elapsed, none);
}

// Uses the same codes and order as the region loop in phaseMouse. While no handler is registered
// mouseState_ is not touched, so a handler added with the mouse already over the actor gets 1 in
// the next pass.
void Engine::applyMouseOver(Actor& a) {
  Actor::Slot& s = *a.slot_;
  if (s.mouseOver.empty()) return;
  bool over = a.isMouseOver();
  std::vector<int> states;
  if (over && !a.mouseState_) states.push_back(1);
  if (!over && a.mouseState_) states.push_back(-1);
  if (over && input_.mousePressedThisStep()) states.push_back(3);
  if (over && input_.mouseReleasedThisStep()) states.push_back(5);
  a.mouseState_ = over ? 1 : 0;
  auto stopped = [&a] { return !a.isAlive(); };
  for (int st : states) s.mouseOver.dispatchUntil(errorSink_, stopped, st);
}

void Engine::applyPosition(Actor& a) {
  if (!a.killOffScreen_ && a.slot_->position.empty()) return;
  bool onScreen = a.isOnScreen();
  // Off-screen killing comes before the position handlers, so an actor removed this way never
  // reports that it left the screen.
  if (a.killOffScreen_ && !onScreen) {
    killActor(a);
    return;
  }
  Actor::Slot& s = *a.slot_;
  if (s.position.empty()) return;
  double w = sceneWidth(), h = sceneHeight();
  // The comparisons are strict: an actor whose right edge is exactly at 0 is already outside the
  // scene.
  bool inScene = a.getX() < w && a.getX() + a.getWidth() > 0 && a.getY() < h && a.getY() + a.getHeight() > 0;
  // The first pass only records where the actor is, so one created off screen does not report
  // leaving; changes are reported from the second pass on.
  if (!a.positionKnown_) {
    a.positionKnown_ = true;
    a.wasOnScreen_ = onScreen;
    a.wasInScene_ = inScene;
    return;
  }
  bool enteredScreen = onScreen && !a.wasOnScreen_, leftScreen = !onScreen && a.wasOnScreen_;
  bool enteredScene = inScene && !a.wasInScene_, leftScene = !inScene && a.wasInScene_;
  a.wasOnScreen_ = onScreen;
  a.wasInScene_ = inScene;
  if (enteredScreen || leftScreen || enteredScene || leftScene) {
    auto stopped = [&a] { return !a.isAlive(); };
    s.position.dispatchUntil(errorSink_, stopped, enteredScreen, leftScreen, enteredScene, leftScene);
  }
}

// --- Registration plumbing -----------------------------------------------------------------

void Engine::bindToActor(const ActorRef& actor, std::shared_ptr<HandlerBase> h) {
  if (actor.isNull()) return;
  // Binding to a dead actor marks the registration removed at once, as no later cleanup of that
  // actor would reach it. A null actor means unbound and leaves the registration alone.
  if (!actor->isAlive()) {
    h->removed = true;
    return;
  }
  actor->slot_->bound.push_back(std::move(h));
}

void Engine::runLater(std::shared_ptr<Script> owner, double ms, std::function<void()> fn, ActorRef bound,
                      bool periodic) {
  if (!scene_) return;
  std::shared_ptr<Timer> t;
  if (periodic) {
    t = scene_->timers.runPeriodically(std::move(owner), ms, std::move(fn));
    // The timer list returns null for a period it refuses. That is traced and nothing is bound.
    if (!t) {
      trace("A periodic timer needs a period above 0 ms, got " + numberToText(ms));
      return;
    }
  } else {
    t = scene_->timers.runLater(std::move(owner), ms, std::move(fn));
  }
  if (!bound.isNull()) bindToActor(bound, t);
}

// --- Save slot ---------------------------------------------------------------------------

namespace {
// The completion runs inside the call, whether or not its script is still enabled.
void complete(Engine& engine, const std::function<void(bool)>& done, bool ok) {
  // An empty completion is allowed. One that throws is logged under "engine", since no script is
  // known here, and the error does not reach the caller of saveGame or loadGame.
  if (!done) return;
  try {
    done(ok);
  } catch (const std::exception& e) {
    engine.logHandlerError(nullptr, &e);
  }
}
}  // namespace

void Engine::saveGame(const std::string& slot, const std::function<void(bool)>& done) {
  // The save is an argument of this call, so it has finished before the completion starts.
  complete(*this, done, saveSlot_->save(slot, attributes_));
}

void Engine::loadGame(const std::string& slot, const std::function<void(bool)>& done) {
  complete(*this, done, saveSlot_->load(slot, attributes_));
}

// --- Miscellany ----------------------------------------------------------------------------

int Engine::randomInt(double lo, double hi) {
  if (!std::isfinite(lo) || !std::isfinite(hi)) return 0;
  // The limits may come in either order, are rounded down and are both possible results: 5.7 and
  // 2.3 draw from 2 to 5.
  long long a = checkedInt(std::floor(std::min(lo, hi)), 0, traceSink_),
            b = checkedInt(std::floor(std::max(lo, hi)), 0, traceSink_);
  std::uniform_int_distribution<long long> d(a, b);
  return static_cast<int>(d(rng_));  // between two ints
}

// Shares rng_ with randomInt, so for a given seed the values depend on the order of calls to both.
double Engine::randomFloat() { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_); }

void Engine::openURL(const std::string& url) {
  // Traced first, so a run without a system backend still shows the request.
  trace("Open URL: " + url);
  if (backend_.system) backend_.system->openURL(url);
}

int Engine::screenResolutionX() const {
  return backend_.system ? backend_.system->screenResolutionX() : config_.screenResolutionX;
}
int Engine::screenResolutionY() const {
  return backend_.system ? backend_.system->screenResolutionY() : config_.screenResolutionY;
}

}  // namespace dx
